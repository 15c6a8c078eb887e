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
        <source>Custom *</source>
        <translation>Personalizado *</translation>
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
</context>
</TS>
