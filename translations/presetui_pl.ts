<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>BitrateSelectionWidget</name>
    <message>
        <source>Bitrate type</source>
        <translation>Tryb przepływności</translation>
    </message>
    <message>
        <source>Bitrate (kbps)</source>
        <translation>Przepływność (kb/s)</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Jakość:</translation>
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
        <translation>Kodek</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If possible, the input audio stream is transferred into the output file without re-encoding. Otherwise, it is converted into the default codec for the selected format. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Jeśli to możliwe, ścieżka dźwiękowa źródła jest kopiowana do pliku wyjściowego bez ponownego kodowania. W przeciwnym razie jest konwertowana do domyślnego kodeka wybranego formatu. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>helpButton</source>
        <translation>helpButton</translation>
    </message>
    <message>
        <source>Codec information</source>
        <translation>Informacje o kodeku</translation>
    </message>
    <message>
        <source>If possible, the input audio stream is transferred into the output file without re-encoding. Otherwise, it is converted into the default codec for the selected format.</source>
        <translation>Jeśli to możliwe, ścieżka dźwiękowa źródła jest kopiowana do pliku wyjściowego bez ponownego kodowania. W przeciwnym razie jest konwertowana do domyślnego kodeka wybranego formatu.</translation>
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
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Przezroczystość</translation>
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
        <translation>Tekst napisu</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
</context>
<context>
    <name>EffectSetupWidget</name>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
</context>
<context>
    <name>Orvex::Gui::BitrateSelectionWidget</name>
    <message>
        <source>Auto</source>
        <translation>Automatyczna</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
</context>
<context>
    <name>Orvex::Gui::CodecSelectionDialog</name>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (niedostępny)</translation>
    </message>
    <message>
        <source>No encoder for this codec is installed.</source>
        <translation>Dla tego kodeka nie zainstalowano żadnego kodera.</translation>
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
        <translation>Standardowa TV 4:3</translation>
    </message>
</context>
<context>
    <name>Orvex::Gui::SettingsWidgetVideoResize</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scales the original video to fit the specified dimensions while maintaining the aspect ratio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Skaluje oryginalny obraz do podanych wymiarów z zachowaniem proporcji obrazu.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Allows you to set a maximum frame size: input files with frame sizes exceeding the maximum are scaled down, while videos with smaller frame sizes remain unchanged.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ustala maksymalny rozmiar klatki: większe pliki źródłowe są zmniejszane, a mniejsze filmy pozostają bez zmian.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PresetDialog</name>
    <message>
        <source>Preset:</source>
        <translation>Ustawienie wstępne:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>rejectButton</source>
        <translation>rejectButton</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Show Advanced</source>
        <translation>Pokaż zaawansowane</translation>
    </message>
    <message>
        <source>activeBorderButton</source>
        <translation>activeBorderButton</translation>
    </message>
    <message>
        <source>Initial preset data:</source>
        <translation>Początkowe dane ustawienia wstępnego:</translation>
    </message>
    <message>
        <source>Current preset data:</source>
        <translation>Bieżące dane ustawienia wstępnego:</translation>
    </message>
    <message>
        <source>Invalid preset settings: %1</source>
        <translation>Nieprawidłowe parametry ustawienia wstępnego: %1</translation>
    </message>
    <message>
        <source>%1 Settings</source>
        <translation>Parametry: %1</translation>
    </message>
    <message>
        <source>Hide Advanced</source>
        <translation>Ukryj zaawansowane</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be saved.
%2</source>
        <translation>Nie można zapisać ustawienia wstępnego „%1”.
%2</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be deleted.
%2</source>
        <translation>Nie można usunąć ustawienia wstępnego „%1”.
%2</translation>
    </message>
    <message>
        <source>Copy preset name</source>
        <translation>Kopiuj nazwę ustawienia wstępnego</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Presets you are importing have the names of presets you already have:</source>
        <translation>Importowane ustawienia wstępne mają nazwy istniejących ustawień wstępnych:</translation>
    </message>
    <message>
        <source>Replace your presets of these names, keep both (the imported ones are numbered), or skip the imported ones? Built-in presets are never replaced.</source>
        <translation>Zastąpić własne ustawienia wstępne o tych nazwach, zachować oba (importowane zostaną ponumerowane) czy pominąć importowane? Wbudowane ustawienia wstępne nigdy nie są zastępowane.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Zachowaj oba</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Eksportuj…</translation>
    </message>
    <message>
        <source>Export all user presets…</source>
        <translation>Eksportuj wszystkie własne ustawienia wstępne…</translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation>Eksport ustawienia wstępnego</translation>
    </message>
    <message>
        <source>There are no user presets to export.</source>
        <translation>Brak własnych ustawień wstępnych do wyeksportowania.</translation>
    </message>
    <message>
        <source>Export All User Presets</source>
        <translation>Eksport wszystkich własnych ustawień wstępnych</translation>
    </message>
    <message>
        <source>User presets</source>
        <translation>Własne ustawienia wstępne</translation>
    </message>
    <message>
        <source>Import Presets</source>
        <translation>Import ustawień wstępnych</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importuj…</translation>
    </message>
    <message>
        <source>The settings of this preset contradict each other.</source>
        <translation>Parametry tego ustawienia wstępnego wzajemnie się wykluczają.</translation>
    </message>
    <message>
        <source>%1 (modified)</source>
        <translation>%1 (zmienione)</translation>
    </message>
    <message>
        <source>Built-in presets</source>
        <translation>Wbudowane ustawienia wstępne</translation>
    </message>
    <message>
        <source>My presets</source>
        <translation>Moje ustawienia wstępne</translation>
    </message>
    <message>
        <source>Type to filter</source>
        <translation>Wpisz, aby filtrować</translation>
    </message>
    <message>
        <source>The container format &apos;%1&apos; of this preset is not available: this program does not know it.</source>
        <translation>Format kontenera „%1” tego ustawienia wstępnego jest niedostępny: ten program go nie zna.</translation>
    </message>
    <message>
        <source>The codec &apos;%1&apos; of this preset is not available: no encoder for it is installed.</source>
        <translation>Kodek „%1” tego ustawienia wstępnego jest niedostępny: nie zainstalowano dla niego żadnego kodera.</translation>
    </message>
    <message>
        <source>This preset cannot be used or saved here.</source>
        <translation>Tego ustawienia wstępnego nie można tu użyć ani zapisać.</translation>
    </message>
    <message>
        <source>Choose a codec that is available to use or save this preset.</source>
        <translation>Wybierz dostępny kodek, aby użyć lub zapisać to ustawienie wstępne.</translation>
    </message>
    <message numerus="yes">
        <source>… and %Ln more</source>
        <translation>
            <numerusform>… i jeszcze %Ln</numerusform>
            <numerusform>… i jeszcze %Ln</numerusform>
            <numerusform>… i jeszcze %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file &apos;%1&apos; holds %Ln presets, more than one import takes: only the first %L2 were imported.</source>
        <translation>
            <numerusform>Plik „%1” zawiera %Ln ustawienie wstępne, więcej niż przyjmuje jeden import: zaimportowano tylko pierwsze %L2.</numerusform>
            <numerusform>Plik „%1” zawiera %Ln ustawienia wstępne, więcej niż przyjmuje jeden import: zaimportowano tylko pierwsze %L2.</numerusform>
            <numerusform>Plik „%1” zawiera %Ln ustawień wstępnych, więcej niż przyjmuje jeden import: zaimportowano tylko pierwsze %L2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Usuń…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Zmień nazwę…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikuj</translation>
    </message>
    <message>
        <source>Delete the preset &apos;%1&apos;?</source>
        <translation>Usunąć ustawienie wstępne „%1”?</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Zmień nazwę ustawienia wstępnego</translation>
    </message>
    <message>
        <source>Enter a new name for the preset:</source>
        <translation>Wpisz nową nazwę ustawienia wstępnego:</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be renamed.
%2</source>
        <translation>Nie można zmienić nazwy ustawienia wstępnego „%1”.
%2</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (kopia)</translation>
    </message>
    <message>
        <source>%1 (copy %2)</source>
        <translation>%1 (kopia %2)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Revert to the saved preset</source>
        <translation>Przywróć zapisane ustawienie wstępne</translation>
    </message>
    <message>
        <source>Custom * — %1</source>
        <translation>Własne * — %1</translation>
    </message>
</context>
<context>
    <name>PresetNameDialog</name>
    <message>
        <source>Save Preset As</source>
        <translation>Zapisz ustawienie wstępne jako</translation>
    </message>
    <message>
        <source>Enter a name for the new custom preset:</source>
        <translation>Nazwa nowego własnego ustawienia wstępnego:</translation>
    </message>
    <message>
        <source>Preset &apos;%1&apos; can&apos;t be modified. Try another preset name.</source>
        <translation>Ustawienia wstępnego „%1” nie można zmienić. Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; preset already exists!
Rewrite this preset?</source>
        <translation>Ustawienie wstępne „%1” już istnieje.
Czy chcesz je zastąpić?</translation>
    </message>
</context>
<context>
    <name>PresetSummary</name>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kb/s</translation>
    </message>
    <message>
        <source>quality %1</source>
        <translation>jakość %1</translation>
    </message>
    <message>
        <source>video</source>
        <translation>wideo</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>half size</source>
        <translation>połowa rozmiaru</translation>
    </message>
    <message>
        <source>quarter size</source>
        <translation>ćwierć rozmiaru</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>audio</source>
        <translation>dźwięk</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>≈ %1 MB per minute</source>
        <translation>≈ %1 MB na minutę</translation>
    </message>
    <message>
        <source>size depends on the content</source>
        <translation>rozmiar zależy od treści</translation>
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
        <translation>To nie jest plik ustawień wstępnych albo jest uszkodzony.</translation>
    </message>
    <message>
        <source>This preset was made by a newer version (%1) of the program.</source>
        <translation>To ustawienie wstępne utworzyła nowsza wersja (%1) programu.</translation>
    </message>
    <message>
        <source>A preset in it has no name.</source>
        <translation>Jedno z zawartych ustawień wstępnych nie ma nazwy.</translation>
    </message>
    <message>
        <source>A preset in it holds settings that are not a preset&apos;s.</source>
        <translation>Jedno z zawartych ustawień wstępnych zawiera parametry, które nie należą do ustawienia wstępnego.</translation>
    </message>
    <message>
        <source>It is not a text file.</source>
        <translation>To nie jest plik tekstowy.</translation>
    </message>
    <message>
        <source>It holds text that is not valid UTF-8.</source>
        <translation>Zawiera tekst, który nie jest poprawnym UTF-8.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; was not imported.
%2</source>
        <translation>Nie zaimportowano pliku „%1”.
%2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>The presets could not be exported to &apos;%1&apos;.
%2</source>
        <translation>Nie można wyeksportować ustawień wstępnych do „%1”.
%2</translation>
    </message>
    <message>
        <source>A preset holds text that cannot be written.</source>
        <translation>Ustawienie wstępne zawiera tekst, którego nie można zapisać.</translation>
    </message>
    <message>
        <source>It holds no presets.</source>
        <translation>Nie zawiera ustawień wstępnych.</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be stored, and the presets after it were not imported.
%2</source>
        <translation>Nie można zapisać ustawienia wstępnego „%1”; kolejne ustawienia wstępne nie zostały zaimportowane.
%2</translation>
    </message>
    <message>
        <source>Presets (*%1)</source>
        <translation>Ustawienia wstępne (*%1)</translation>
    </message>
    <message>
        <source>Presets (*%1);;All files (*)</source>
        <translation>Ustawienia wstępne (*%1);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Its folder does not exist.</source>
        <translation>Jego folder nie istnieje.</translation>
    </message>
    <message>
        <source>It does not exist.</source>
        <translation>Nie istnieje.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>To jest folder.</translation>
    </message>
    <message numerus="yes">
        <source>A preset in it has a name longer than %Ln characters.</source>
        <translation>
            <numerusform>Jedno z zawartych ustawień wstępnych ma nazwę dłuższą niż %Ln znak.</numerusform>
            <numerusform>Jedno z zawartych ustawień wstępnych ma nazwę dłuższą niż %Ln znaki.</numerusform>
            <numerusform>Jedno z zawartych ustawień wstępnych ma nazwę dłuższą niż %Ln znaków.</numerusform>
        </translation>
    </message>
    <message>
        <source>A preset in it is larger than %L1 MB.</source>
        <translation>Jedno z zawartych ustawień wstępnych jest większe niż %L1 MB.</translation>
    </message>
    <message>
        <source>It is larger than %L1 MB.</source>
        <translation>Jest większy niż %L1 MB.</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetAudioResample</name>
    <message>
        <source>Sample rate</source>
        <translation>Częstotliwość próbkowania</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Same as input</source>
        <translation>Jak w źródle</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetFormatDvd</name>
    <message>
        <source>TV Standard</source>
        <translation>Standard TV</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Proporcje obrazu</translation>
    </message>
    <message>
        <source>DVD type</source>
        <translation>Typ DVD</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetFormatMp4</name>
    <message>
        <source>Progressive download</source>
        <translation>Pobieranie progresywne</translation>
    </message>
    <message>
        <source>Sony PlayStation Portable mode</source>
        <translation>Tryb Sony PlayStation Portable</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoCodecMpeg4</name>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoCodecX264</name>
    <message>
        <source>Encoding type</source>
        <translation>Rodzaj kodowania</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Speed / Quality</source>
        <translation>Szybkość / jakość</translation>
    </message>
    <message>
        <source>Tune</source>
        <translation>Optymalizacja</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoCodecX265</name>
    <message>
        <source>Speed / Quality</source>
        <translation>Szybkość / jakość</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoResample</name>
    <message>
        <source>Frame rate</source>
        <translation>Liczba klatek na sekundę</translation>
    </message>
    <message>
        <source>Same as input</source>
        <translation>Jak w źródle</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoResize</name>
    <message>
        <source>Frame size</source>
        <translation>Rozmiar klatki</translation>
    </message>
    <message>
        <source>helpButton</source>
        <translation>helpButton</translation>
    </message>
    <message>
        <source>Resize quality</source>
        <translation>Jakość skalowania</translation>
    </message>
    <message>
        <source>Width (px)</source>
        <translation>Szerokość (px)</translation>
    </message>
    <message>
        <source>Height (px)</source>
        <translation>Wysokość (px)</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Scale proportionally</source>
        <translation>Skaluj proporcjonalnie</translation>
    </message>
    <message>
        <source>Resize method</source>
        <translation>Tryb skalowania</translation>
    </message>
    <message>
        <source>Same as input</source>
        <translation>Jak w źródle</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Własny...</translation>
    </message>
    <message>
        <source>Smart fit...</source>
        <translation>Inteligentne dopasowanie...</translation>
    </message>
    <message>
        <source>Up to size...</source>
        <translation>Najwyżej do rozmiaru...</translation>
    </message>
    <message>
        <source>1/2 of original size</source>
        <translation>1/2 oryginalnego rozmiaru</translation>
    </message>
    <message>
        <source>1/4 of original size</source>
        <translation>1/4 oryginalnego rozmiaru</translation>
    </message>
    <message>
        <source>Frame size help</source>
        <translation>Pomoc: rozmiar klatki</translation>
    </message>
    <message>
        <source>A change to the width changes the height with it, and the other way round, keeping the proportions</source>
        <translation>Zmiana szerokości zmienia też wysokość i odwrotnie, z zachowaniem proporcji</translation>
    </message>
    <message>
        <source>Source picture</source>
        <translation>Obraz źródłowy</translation>
    </message>
    <message>
        <source>Result picture</source>
        <translation>Obraz wynikowy</translation>
    </message>
</context>
</TS>
