<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BitrateSelectionWidget</name>
    <message>
        <source>Bitrate type</source>
        <translation>Modo de tasa de bits</translation>
    </message>
    <message>
        <source>Bitrate (kbps)</source>
        <translation>Tasa de bits (kbps)</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Calidad:</translation>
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
        <translation>Códec</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If possible, the input audio stream is transferred into the output file without re-encoding. Otherwise, it is converted into the default codec for the selected format. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Si es posible, la pista de audio de origen se copia en el archivo de salida sin volver a codificarla. De lo contrario, se convierte al códec predeterminado del formato elegido. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>helpButton</source>
        <translation>helpButton</translation>
    </message>
    <message>
        <source>Codec information</source>
        <translation>Información del códec</translation>
    </message>
    <message>
        <source>If possible, the input audio stream is transferred into the output file without re-encoding. Otherwise, it is converted into the default codec for the selected format.</source>
        <translation>Si es posible, la pista de audio de origen se copia en el archivo de salida sin volver a codificarla. De lo contrario, se convierte al códec predeterminado del formato elegido.</translation>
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
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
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
        <translation>Texto del subtítulo</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>EffectSetupWidget</name>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>Orvex::Gui::BitrateSelectionWidget</name>
    <message>
        <source>Auto</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
</context>
<context>
    <name>Orvex::Gui::CodecSelectionDialog</name>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (no disponible)</translation>
    </message>
    <message>
        <source>No encoder for this codec is installed.</source>
        <translation>No hay ningún codificador instalado para este códec.</translation>
    </message>
</context>
<context>
    <name>Orvex::Gui::SettingsWidgetFormatDvd</name>
    <message>
        <source>16:9 HDTV</source>
        <translation>TV HD 16:9</translation>
    </message>
    <message>
        <source>4:3 Standard TV</source>
        <translation>TV estándar 4:3</translation>
    </message>
</context>
<context>
    <name>Orvex::Gui::SettingsWidgetVideoResize</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scales the original video to fit the specified dimensions while maintaining the aspect ratio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Escala el vídeo original a las dimensiones indicadas manteniendo la relación de aspecto.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Allows you to set a maximum frame size: input files with frame sizes exceeding the maximum are scaled down, while videos with smaller frame sizes remain unchanged.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fija un tamaño de fotograma máximo: los archivos de origen más grandes se reducen y los vídeos más pequeños no cambian.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PresetDialog</name>
    <message>
        <source>Preset:</source>
        <translation>Preajuste:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>rejectButton</source>
        <translation>rejectButton</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Show Advanced</source>
        <translation>Mostrar opciones avanzadas</translation>
    </message>
    <message>
        <source>activeBorderButton</source>
        <translation>activeBorderButton</translation>
    </message>
    <message>
        <source>Initial preset data:</source>
        <translation>Datos iniciales del preajuste:</translation>
    </message>
    <message>
        <source>Current preset data:</source>
        <translation>Datos actuales del preajuste:</translation>
    </message>
    <message>
        <source>Invalid preset settings: %1</source>
        <translation>Ajustes del preajuste no válidos: %1</translation>
    </message>
    <message>
        <source>%1 Settings</source>
        <translation>Ajustes de %1</translation>
    </message>
    <message>
        <source>Hide Advanced</source>
        <translation>Ocultar opciones avanzadas</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be saved.
%2</source>
        <translation>No se pudo guardar el preajuste «%1».
%2</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be deleted.
%2</source>
        <translation>No se pudo eliminar el preajuste «%1».
%2</translation>
    </message>
    <message>
        <source>Copy preset name</source>
        <translation>Copiar el nombre del preajuste</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Opciones avanzadas</translation>
    </message>
    <message>
        <source>Presets you are importing have the names of presets you already have:</source>
        <translation>Algunos preajustes que va a importar tienen el nombre de preajustes que ya tiene:</translation>
    </message>
    <message>
        <source>Replace your presets of these names, keep both (the imported ones are numbered), or skip the imported ones? Built-in presets are never replaced.</source>
        <translation>¿Desea reemplazar sus preajustes con esos nombres, conservar ambos (los importados se numeran) u omitir los importados? Los preajustes integrados nunca se reemplazan.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Conservar ambos</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Export all user presets…</source>
        <translation>Exportar todos los preajustes personalizados…</translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation>Exportar preajuste</translation>
    </message>
    <message>
        <source>There are no user presets to export.</source>
        <translation>No hay preajustes personalizados que exportar.</translation>
    </message>
    <message>
        <source>Export All User Presets</source>
        <translation>Exportar todos los preajustes personalizados</translation>
    </message>
    <message>
        <source>User presets</source>
        <translation>Preajustes personalizados</translation>
    </message>
    <message>
        <source>Import Presets</source>
        <translation>Importar preajustes</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>The settings of this preset contradict each other.</source>
        <translation>Los ajustes de este preajuste se contradicen entre sí.</translation>
    </message>
    <message>
        <source>%1 (modified)</source>
        <translation>%1 (modificado)</translation>
    </message>
    <message>
        <source>Built-in presets</source>
        <translation>Preajustes integrados</translation>
    </message>
    <message>
        <source>My presets</source>
        <translation>Mis preajustes</translation>
    </message>
    <message>
        <source>Type to filter</source>
        <translation>Escriba para filtrar</translation>
    </message>
    <message>
        <source>The container format &apos;%1&apos; of this preset is not available: this program does not know it.</source>
        <translation>El formato de contenedor «%1» de este preajuste no está disponible: este programa no lo conoce.</translation>
    </message>
    <message>
        <source>The codec &apos;%1&apos; of this preset is not available: no encoder for it is installed.</source>
        <translation>El códec «%1» de este preajuste no está disponible: no hay ningún codificador instalado para él.</translation>
    </message>
    <message>
        <source>This preset cannot be used or saved here.</source>
        <translation>Este preajuste no se puede usar ni guardar aquí.</translation>
    </message>
    <message>
        <source>Choose a codec that is available to use or save this preset.</source>
        <translation>Elija un códec disponible para usar o guardar este preajuste.</translation>
    </message>
    <message numerus="yes">
        <source>… and %Ln more</source>
        <translation>
            <numerusform>… y %Ln más</numerusform>
            <numerusform>… y %Ln más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file &apos;%1&apos; holds %Ln presets, more than one import takes: only the first %L2 were imported.</source>
        <translation>
            <numerusform>El archivo «%1» contiene %Ln preajuste, más de los que admite una importación: solo se importaron los %L2 primeros.</numerusform>
            <numerusform>El archivo «%1» contiene %Ln preajustes, más de los que admite una importación: solo se importaron los %L2 primeros.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Eliminar…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Cambiar nombre…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete the preset &apos;%1&apos;?</source>
        <translation>¿Eliminar el preajuste «%1»?</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Cambiar nombre del preajuste</translation>
    </message>
    <message>
        <source>Enter a new name for the preset:</source>
        <translation>Escriba un nombre nuevo para el preajuste:</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be renamed.
%2</source>
        <translation>No se pudo cambiar el nombre del preajuste «%1».
%2</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (copia)</translation>
    </message>
    <message>
        <source>%1 (copy %2)</source>
        <translation>%1 (copia %2)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Revert to the saved preset</source>
        <translation>Volver al preajuste guardado</translation>
    </message>
    <message>
        <source>Custom * — %1</source>
        <translation>Personalizado * — %1</translation>
    </message>
</context>
<context>
    <name>PresetNameDialog</name>
    <message>
        <source>Save Preset As</source>
        <translation>Guardar preajuste como</translation>
    </message>
    <message>
        <source>Enter a name for the new custom preset:</source>
        <translation>Nombre del nuevo preajuste personalizado:</translation>
    </message>
    <message>
        <source>Preset &apos;%1&apos; can&apos;t be modified. Try another preset name.</source>
        <translation>El preajuste «%1» no se puede modificar. Elija otro nombre.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; preset already exists!
Rewrite this preset?</source>
        <translation>El preajuste «%1» ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>PresetSummary</name>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbps</translation>
    </message>
    <message>
        <source>quality %1</source>
        <translation>calidad %1</translation>
    </message>
    <message>
        <source>video</source>
        <translation>vídeo</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>half size</source>
        <translation>mitad de tamaño</translation>
    </message>
    <message>
        <source>quarter size</source>
        <translation>cuarto de tamaño</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>audio</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>≈ %1 MB per minute</source>
        <translation>≈ %1 MB por minuto</translation>
    </message>
    <message>
        <source>size depends on the content</source>
        <translation>el tamaño depende del contenido</translation>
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
        <translation>No es un archivo de preajustes o está dañado.</translation>
    </message>
    <message>
        <source>This preset was made by a newer version (%1) of the program.</source>
        <translation>Este preajuste se creó con una versión más reciente (%1) del programa.</translation>
    </message>
    <message>
        <source>A preset in it has no name.</source>
        <translation>Uno de sus preajustes no tiene nombre.</translation>
    </message>
    <message>
        <source>A preset in it holds settings that are not a preset&apos;s.</source>
        <translation>Uno de sus preajustes contiene ajustes que no son de un preajuste.</translation>
    </message>
    <message>
        <source>It is not a text file.</source>
        <translation>No es un archivo de texto.</translation>
    </message>
    <message>
        <source>It holds text that is not valid UTF-8.</source>
        <translation>Contiene texto que no es UTF-8 válido.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; was not imported.
%2</source>
        <translation>No se importó el archivo «%1».
%2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>The presets could not be exported to &apos;%1&apos;.
%2</source>
        <translation>No se pudieron exportar los preajustes a «%1».
%2</translation>
    </message>
    <message>
        <source>A preset holds text that cannot be written.</source>
        <translation>Un preajuste contiene texto que no se puede escribir.</translation>
    </message>
    <message>
        <source>It holds no presets.</source>
        <translation>No contiene preajustes.</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be stored, and the presets after it were not imported.
%2</source>
        <translation>No se pudo guardar el preajuste «%1» y los preajustes posteriores no se importaron.
%2</translation>
    </message>
    <message>
        <source>Presets (*%1)</source>
        <translation>Preajustes (*%1)</translation>
    </message>
    <message>
        <source>Presets (*%1);;All files (*)</source>
        <translation>Preajustes (*%1);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Its folder does not exist.</source>
        <translation>Su carpeta no existe.</translation>
    </message>
    <message>
        <source>It does not exist.</source>
        <translation>No existe.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Es una carpeta.</translation>
    </message>
    <message numerus="yes">
        <source>A preset in it has a name longer than %Ln characters.</source>
        <translation>
            <numerusform>Uno de sus preajustes tiene un nombre de más de %Ln carácter.</numerusform>
            <numerusform>Uno de sus preajustes tiene un nombre de más de %Ln caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>A preset in it is larger than %L1 MB.</source>
        <translation>Uno de sus preajustes ocupa más de %L1 MB.</translation>
    </message>
    <message>
        <source>It is larger than %L1 MB.</source>
        <translation>Ocupa más de %L1 MB.</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetAudioResample</name>
    <message>
        <source>Sample rate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Same as input</source>
        <translation>Igual que el origen</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetFormatDvd</name>
    <message>
        <source>TV Standard</source>
        <translation>Norma de TV</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Relación de aspecto</translation>
    </message>
    <message>
        <source>DVD type</source>
        <translation>Tipo de DVD</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetFormatMp4</name>
    <message>
        <source>Progressive download</source>
        <translation>Descarga progresiva</translation>
    </message>
    <message>
        <source>Sony PlayStation Portable mode</source>
        <translation>Modo Sony PlayStation Portable</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoCodecMpeg4</name>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoCodecX264</name>
    <message>
        <source>Encoding type</source>
        <translation>Tipo de codificación</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Speed / Quality</source>
        <translation>Velocidad / calidad</translation>
    </message>
    <message>
        <source>Tune</source>
        <translation>Optimización</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoCodecX265</name>
    <message>
        <source>Speed / Quality</source>
        <translation>Velocidad / calidad</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoResample</name>
    <message>
        <source>Frame rate</source>
        <translation>Velocidad de fotogramas</translation>
    </message>
    <message>
        <source>Same as input</source>
        <translation>Igual que el origen</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoResize</name>
    <message>
        <source>Frame size</source>
        <translation>Tamaño de fotograma</translation>
    </message>
    <message>
        <source>helpButton</source>
        <translation>helpButton</translation>
    </message>
    <message>
        <source>Resize quality</source>
        <translation>Calidad del escalado</translation>
    </message>
    <message>
        <source>Width (px)</source>
        <translation>Ancho (px)</translation>
    </message>
    <message>
        <source>Height (px)</source>
        <translation>Alto (px)</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Scale proportionally</source>
        <translation>Escalar proporcionalmente</translation>
    </message>
    <message>
        <source>Resize method</source>
        <translation>Modo de escalado</translation>
    </message>
    <message>
        <source>Same as input</source>
        <translation>Igual que el origen</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personalizado...</translation>
    </message>
    <message>
        <source>Smart fit...</source>
        <translation>Ajuste inteligente...</translation>
    </message>
    <message>
        <source>Up to size...</source>
        <translation>Hasta un tamaño...</translation>
    </message>
    <message>
        <source>1/2 of original size</source>
        <translation>1/2 del tamaño original</translation>
    </message>
    <message>
        <source>1/4 of original size</source>
        <translation>1/4 del tamaño original</translation>
    </message>
    <message>
        <source>Frame size help</source>
        <translation>Ayuda sobre el tamaño de fotograma</translation>
    </message>
    <message>
        <source>A change to the width changes the height with it, and the other way round, keeping the proportions</source>
        <translation>Al cambiar el ancho cambia también el alto, y viceversa, manteniendo las proporciones</translation>
    </message>
    <message>
        <source>Source picture</source>
        <translation>Imagen de origen</translation>
    </message>
    <message>
        <source>Result picture</source>
        <translation>Imagen resultante</translation>
    </message>
</context>
</TS>
