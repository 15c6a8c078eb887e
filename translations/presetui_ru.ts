<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>BitrateSelectionWidget</name>
    <message>
        <source>Bitrate type</source>
        <translation>Режим битрейта</translation>
    </message>
    <message>
        <source>Bitrate (kbps)</source>
        <translation>Битрейт (кбит/с)</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Качество:</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
</context>
<context>
    <name>CodecSelectionDialog</name>
    <message>
        <source>Codec</source>
        <translation>Кодек</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If possible, the input audio stream is transferred into the output file without re-encoding. Otherwise, it is converted into the default codec for the selected format. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Если возможно, звуковая дорожка источника переносится в выходной файл без перекодирования. Иначе она преобразуется в кодек по умолчанию для выбранного формата. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>helpButton</source>
        <translation>helpButton</translation>
    </message>
    <message>
        <source>Codec information</source>
        <translation>Сведения о кодеке</translation>
    </message>
    <message>
        <source>If possible, the input audio stream is transferred into the output file without re-encoding. Otherwise, it is converted into the default codec for the selected format.</source>
        <translation>Если возможно, звуковая дорожка источника переносится в выходной файл без перекодирования. Иначе она преобразуется в кодек по умолчанию для выбранного формата.</translation>
    </message>
</context>
<context>
    <name>DynamicSettingsWidget</name>
    <message>
        <source>DynamicSettingsWidget</source>
        <translation>DynamicSettingsWidget</translation>
    </message>
</context>
<context>
    <name>EffectGuiCaptions</name>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>Caption text</source>
        <translation>Текст титра</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
</context>
<context>
    <name>EffectSetupWidget</name>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>Orvex::Gui::BitrateSelectionWidget</name>
    <message>
        <source>Auto</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокое</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкое</translation>
    </message>
</context>
<context>
    <name>Orvex::Gui::CodecSelectionDialog</name>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (недоступен)</translation>
    </message>
    <message>
        <source>No encoder for this codec is installed.</source>
        <translation>Для этого кодека не установлен кодировщик.</translation>
    </message>
</context>
<context>
    <name>Orvex::Gui::SettingsWidgetFormatDvd</name>
    <message>
        <source>16:9 HDTV</source>
        <translation>HDTV 16:9</translation>
    </message>
    <message>
        <source>4:3 Standard TV</source>
        <translation>Обычное ТВ 4:3</translation>
    </message>
</context>
<context>
    <name>Orvex::Gui::SettingsWidgetVideoResize</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scales the original video to fit the specified dimensions while maintaining the aspect ratio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Масштабирует исходное видео до указанных размеров с сохранением соотношения сторон.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Allows you to set a maximum frame size: input files with frame sizes exceeding the maximum are scaled down, while videos with smaller frame sizes remain unchanged.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Задаёт наибольший размер кадра: видео большего размера уменьшается, видео меньшего размера остаётся без изменений.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PresetDialog</name>
    <message>
        <source>Preset:</source>
        <translation>Предустановка:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>rejectButton</source>
        <translation>rejectButton</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Show Advanced</source>
        <translation>Показать дополнительные</translation>
    </message>
    <message>
        <source>activeBorderButton</source>
        <translation>activeBorderButton</translation>
    </message>
    <message>
        <source>Initial preset data:</source>
        <translation>Исходные данные предустановки:</translation>
    </message>
    <message>
        <source>Current preset data:</source>
        <translation>Текущие данные предустановки:</translation>
    </message>
    <message>
        <source>Invalid preset settings: %1</source>
        <translation>Недопустимые параметры предустановки: %1</translation>
    </message>
    <message>
        <source>%1 Settings</source>
        <translation>Параметры %1</translation>
    </message>
    <message>
        <source>Hide Advanced</source>
        <translation>Скрыть дополнительные</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be saved.
%2</source>
        <translation>Не удалось сохранить предустановку «%1».
%2</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be deleted.
%2</source>
        <translation>Не удалось удалить предустановку «%1».
%2</translation>
    </message>
    <message>
        <source>Copy preset name</source>
        <translation>Копировать имя предустановки</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Дополнительные параметры</translation>
    </message>
    <message>
        <source>Presets you are importing have the names of presets you already have:</source>
        <translation>Импортируемые предустановки называются так же, как уже имеющиеся:</translation>
    </message>
    <message>
        <source>Replace your presets of these names, keep both (the imported ones are numbered), or skip the imported ones? Built-in presets are never replaced.</source>
        <translation>Заменить ваши предустановки с этими именами, сохранить обе (импортированные будут пронумерованы) или пропустить импортированные? Встроенные предустановки никогда не заменяются.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Сохранить обе</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Экспорт…</translation>
    </message>
    <message>
        <source>Export all user presets…</source>
        <translation>Экспорт всех пользовательских предустановок…</translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation>Экспорт предустановки</translation>
    </message>
    <message>
        <source>There are no user presets to export.</source>
        <translation>Нет пользовательских предустановок для экспорта.</translation>
    </message>
    <message>
        <source>Export All User Presets</source>
        <translation>Экспорт всех пользовательских предустановок</translation>
    </message>
    <message>
        <source>User presets</source>
        <translation>Пользовательские предустановки</translation>
    </message>
    <message>
        <source>Import Presets</source>
        <translation>Импорт предустановок</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Импорт…</translation>
    </message>
    <message>
        <source>The settings of this preset contradict each other.</source>
        <translation>Параметры этой предустановки противоречат друг другу.</translation>
    </message>
    <message>
        <source>%1 (modified)</source>
        <translation>%1 *</translation>
    </message>
    <message>
        <source>Built-in presets</source>
        <translation>Встроенные предустановки</translation>
    </message>
    <message>
        <source>My presets</source>
        <translation>Мои предустановки</translation>
    </message>
    <message>
        <source>Type to filter</source>
        <translation>Введите текст для фильтра</translation>
    </message>
    <message>
        <source>The container format &apos;%1&apos; of this preset is not available: this program does not know it.</source>
        <translation>Формат контейнера «%1» этой предустановки недоступен: программа его не знает.</translation>
    </message>
    <message>
        <source>The codec &apos;%1&apos; of this preset is not available: no encoder for it is installed.</source>
        <translation>Кодек «%1» этой предустановки недоступен: для него не установлен кодировщик.</translation>
    </message>
    <message>
        <source>This preset cannot be used or saved here.</source>
        <translation>Эту предустановку нельзя здесь ни использовать, ни сохранить.</translation>
    </message>
    <message>
        <source>Choose a codec that is available to use or save this preset.</source>
        <translation>Выберите доступный кодек, чтобы использовать или сохранить эту предустановку.</translation>
    </message>
    <message numerus="yes">
        <source>… and %Ln more</source>
        <translation>
            <numerusform>… и ещё %Ln</numerusform>
            <numerusform>… и ещё %Ln</numerusform>
            <numerusform>… и ещё %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file &apos;%1&apos; holds %Ln presets, more than one import takes: only the first %L2 were imported.</source>
        <translation>
            <numerusform>Файл «%1» содержит %Ln предустановку, больше, чем принимает один импорт; импортированы только первые %L2.</numerusform>
            <numerusform>Файл «%1» содержит %Ln предустановки, больше, чем принимает один импорт; импортированы только первые %L2.</numerusform>
            <numerusform>Файл «%1» содержит %Ln предустановок, больше, чем принимает один импорт; импортированы только первые %L2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Удалить…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Переименовать…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Delete the preset &apos;%1&apos;?</source>
        <translation>Удалить предустановку «%1»?</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Переименовать предустановку</translation>
    </message>
    <message>
        <source>Enter a new name for the preset:</source>
        <translation>Введите новое имя предустановки:</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be renamed.
%2</source>
        <translation>Не удалось переименовать предустановку «%1».
%2</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (копия)</translation>
    </message>
    <message>
        <source>%1 (copy %2)</source>
        <translation>%1 (копия %2)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Revert to the saved preset</source>
        <translation>Вернуть сохранённую предустановку</translation>
    </message>
    <message>
        <source>Custom * — %1</source>
        <translation>Пользовательская * — %1</translation>
    </message>
</context>
<context>
    <name>PresetNameDialog</name>
    <message>
        <source>Save Preset As</source>
        <translation>Сохранить предустановку как</translation>
    </message>
    <message>
        <source>Enter a name for the new custom preset:</source>
        <translation>Имя новой пользовательской предустановки:</translation>
    </message>
    <message>
        <source>Preset &apos;%1&apos; can&apos;t be modified. Try another preset name.</source>
        <translation>Предустановку «%1» нельзя изменить. Выберите другое имя.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; preset already exists!
Rewrite this preset?</source>
        <translation>Предустановка «%1» уже существует.
Заменить её?</translation>
    </message>
</context>
<context>
    <name>PresetSummary</name>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Мбит/с</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 кбит/с</translation>
    </message>
    <message>
        <source>quality %1</source>
        <translation>качество %1</translation>
    </message>
    <message>
        <source>video</source>
        <translation>видео</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>half size</source>
        <translation>половинный размер</translation>
    </message>
    <message>
        <source>quarter size</source>
        <translation>четверть размера</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>audio</source>
        <translation>аудио</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 кГц</translation>
    </message>
    <message>
        <source>≈ %1 MB per minute</source>
        <translation>≈ %1 МБ в минуту</translation>
    </message>
    <message>
        <source>size depends on the content</source>
        <translation>размер зависит от содержимого</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
</context>
<context>
    <name>PresetTransfer</name>
    <message>
        <source>It is not a preset file, or it is damaged.</source>
        <translation>Это не файл предустановок, или он повреждён.</translation>
    </message>
    <message>
        <source>This preset was made by a newer version (%1) of the program.</source>
        <translation>Эта предустановка создана более новой версией (%1) программы.</translation>
    </message>
    <message>
        <source>A preset in it has no name.</source>
        <translation>У одной из предустановок в нём нет имени.</translation>
    </message>
    <message>
        <source>A preset in it holds settings that are not a preset&apos;s.</source>
        <translation>Одна из предустановок в нём содержит параметры, которых не бывает у предустановки.</translation>
    </message>
    <message>
        <source>It is not a text file.</source>
        <translation>Это не текстовый файл.</translation>
    </message>
    <message>
        <source>It holds text that is not valid UTF-8.</source>
        <translation>Он содержит текст, не являющийся корректным UTF-8.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; was not imported.
%2</source>
        <translation>Файл «%1» не импортирован.
%2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <source>The presets could not be exported to &apos;%1&apos;.
%2</source>
        <translation>Не удалось экспортировать предустановки в «%1».
%2</translation>
    </message>
    <message>
        <source>A preset holds text that cannot be written.</source>
        <translation>Предустановка содержит текст, который невозможно записать.</translation>
    </message>
    <message>
        <source>It holds no presets.</source>
        <translation>В нём нет предустановок.</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be stored, and the presets after it were not imported.
%2</source>
        <translation>Не удалось сохранить предустановку «%1»; следующие за ней предустановки не импортированы.
%2</translation>
    </message>
    <message>
        <source>Presets (*%1)</source>
        <translation>Предустановки (*%1)</translation>
    </message>
    <message>
        <source>Presets (*%1);;All files (*)</source>
        <translation>Предустановки (*%1);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Its folder does not exist.</source>
        <translation>Его папка не существует.</translation>
    </message>
    <message>
        <source>It does not exist.</source>
        <translation>Он не существует.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Это папка.</translation>
    </message>
    <message numerus="yes">
        <source>A preset in it has a name longer than %Ln characters.</source>
        <translation>
            <numerusform>У одной из предустановок в нём имя длиннее %Ln символа.</numerusform>
            <numerusform>У одной из предустановок в нём имя длиннее %Ln символов.</numerusform>
            <numerusform>У одной из предустановок в нём имя длиннее %Ln символов.</numerusform>
        </translation>
    </message>
    <message>
        <source>A preset in it is larger than %L1 MB.</source>
        <translation>Одна из предустановок в нём больше %L1 МБ.</translation>
    </message>
    <message>
        <source>It is larger than %L1 MB.</source>
        <translation>Он больше %L1 МБ.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetAudioResample</name>
    <message>
        <source>Sample rate</source>
        <translation>Частота дискретизации</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Same as input</source>
        <translation>Как в источнике</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetFormatDvd</name>
    <message>
        <source>TV Standard</source>
        <translation>Стандарт ТВ</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Соотношение сторон</translation>
    </message>
    <message>
        <source>DVD type</source>
        <translation>Тип DVD</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetFormatMp4</name>
    <message>
        <source>Progressive download</source>
        <translation>Прогрессивная загрузка</translation>
    </message>
    <message>
        <source>Sony PlayStation Portable mode</source>
        <translation>Режим Sony PlayStation Portable</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoCodecMpeg4</name>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoCodecX264</name>
    <message>
        <source>Encoding type</source>
        <translation>Способ кодирования</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>Speed / Quality</source>
        <translation>Скорость / качество</translation>
    </message>
    <message>
        <source>Tune</source>
        <translation>Оптимизация</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoCodecX265</name>
    <message>
        <source>Speed / Quality</source>
        <translation>Скорость / качество</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoResample</name>
    <message>
        <source>Frame rate</source>
        <translation>Частота кадров</translation>
    </message>
    <message>
        <source>Same as input</source>
        <translation>Как в источнике</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoResize</name>
    <message>
        <source>Frame size</source>
        <translation>Размер кадра</translation>
    </message>
    <message>
        <source>helpButton</source>
        <translation>helpButton</translation>
    </message>
    <message>
        <source>Resize quality</source>
        <translation>Качество масштабирования</translation>
    </message>
    <message>
        <source>Width (px)</source>
        <translation>Ширина (пикс.)</translation>
    </message>
    <message>
        <source>Height (px)</source>
        <translation>Высота (пикс.)</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Scale proportionally</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>Resize method</source>
        <translation>Способ масштабирования</translation>
    </message>
    <message>
        <source>Same as input</source>
        <translation>Как в источнике</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Пользовательский...</translation>
    </message>
    <message>
        <source>Smart fit...</source>
        <translation>Умное вписывание...</translation>
    </message>
    <message>
        <source>Up to size...</source>
        <translation>Не больше размера...</translation>
    </message>
    <message>
        <source>1/2 of original size</source>
        <translation>1/2 исходного размера</translation>
    </message>
    <message>
        <source>1/4 of original size</source>
        <translation>1/4 исходного размера</translation>
    </message>
    <message>
        <source>Frame size help</source>
        <translation>Справка по размеру кадра</translation>
    </message>
    <message>
        <source>A change to the width changes the height with it, and the other way round, keeping the proportions</source>
        <translation>Изменение ширины меняет и высоту, и наоборот, с сохранением пропорций</translation>
    </message>
    <message>
        <source>Source picture</source>
        <translation>Исходное изображение</translation>
    </message>
    <message>
        <source>Result picture</source>
        <translation>Итоговое изображение</translation>
    </message>
</context>
</TS>
