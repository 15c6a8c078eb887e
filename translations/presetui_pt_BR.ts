<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BitrateSelectionWidget</name>
    <message>
        <source>Bitrate type</source>
        <translation>Modo de taxa de bits</translation>
    </message>
    <message>
        <source>Bitrate (kbps)</source>
        <translation>Taxa de bits (kbps)</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualidade:</translation>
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
        <translation>Codec</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If possible, the input audio stream is transferred into the output file without re-encoding. Otherwise, it is converted into the default codec for the selected format. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Se possível, a faixa de áudio de origem é copiada para o arquivo de saída sem recodificação. Caso contrário, ela é convertida para o codec padrão do formato escolhido. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>helpButton</source>
        <translation>helpButton</translation>
    </message>
    <message>
        <source>Codec information</source>
        <translation>Informações do codec</translation>
    </message>
    <message>
        <source>If possible, the input audio stream is transferred into the output file without re-encoding. Otherwise, it is converted into the default codec for the selected format.</source>
        <translation>Se possível, a faixa de áudio de origem é copiada para o arquivo de saída sem recodificação. Caso contrário, ela é convertida para o codec padrão do formato escolhido.</translation>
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
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparência</translation>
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
        <translation>Texto da legenda</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
</context>
<context>
    <name>EffectSetupWidget</name>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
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
        <translation>Média</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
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
        <translation>TV padrão 4:3</translation>
    </message>
</context>
<context>
    <name>Orvex::Gui::SettingsWidgetVideoResize</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scales the original video to fit the specified dimensions while maintaining the aspect ratio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Redimensiona o vídeo original para as dimensões indicadas, mantendo a proporção de tela.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Allows you to set a maximum frame size: input files with frame sizes exceeding the maximum are scaled down, while videos with smaller frame sizes remain unchanged.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Define um tamanho de quadro máximo: arquivos de origem maiores são reduzidos, vídeos menores permanecem inalterados.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PresetDialog</name>
    <message>
        <source>Preset:</source>
        <translation>Predefinição:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>rejectButton</source>
        <translation>rejectButton</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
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
        <translation>Mostrar opções avançadas</translation>
    </message>
    <message>
        <source>activeBorderButton</source>
        <translation>activeBorderButton</translation>
    </message>
    <message>
        <source>Initial preset data:</source>
        <translation>Dados iniciais da predefinição:</translation>
    </message>
    <message>
        <source>Current preset data:</source>
        <translation>Dados atuais da predefinição:</translation>
    </message>
    <message>
        <source>Invalid preset settings: %1</source>
        <translation>Configurações inválidas na predefinição: %1</translation>
    </message>
    <message>
        <source>%1 Settings</source>
        <translation>Configurações de %1</translation>
    </message>
    <message>
        <source>Hide Advanced</source>
        <translation>Ocultar opções avançadas</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be saved.
%2</source>
        <translation>Não foi possível salvar a predefinição “%1”.
%2</translation>
    </message>
    <message>
        <source>Custom *</source>
        <translation>Personalizada *</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be deleted.
%2</source>
        <translation>Não foi possível excluir a predefinição “%1”.
%2</translation>
    </message>
    <message>
        <source>Copy preset name</source>
        <translation>Copiar nome da predefinição</translation>
    </message>
</context>
<context>
    <name>PresetNameDialog</name>
    <message>
        <source>Save Preset As</source>
        <translation>Salvar predefinição como</translation>
    </message>
    <message>
        <source>Enter a name for the new custom preset:</source>
        <translation>Nome da nova predefinição personalizada:</translation>
    </message>
    <message>
        <source>Preset &apos;%1&apos; can&apos;t be modified. Try another preset name.</source>
        <translation>A predefinição “%1” não pode ser modificada. Escolha outro nome.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; preset already exists!
Rewrite this preset?</source>
        <translation>A predefinição “%1” já existe.
Deseja substituí-la?</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetAudioResample</name>
    <message>
        <source>Sample rate</source>
        <translation>Taxa de amostragem</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canais</translation>
    </message>
    <message>
        <source>Same as input</source>
        <translation>Igual à origem</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetFormatDvd</name>
    <message>
        <source>TV Standard</source>
        <translation>Padrão de TV</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Proporção de tela</translation>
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
        <translation>Download progressivo</translation>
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
        <translation>Tipo de codificação</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Speed / Quality</source>
        <translation>Velocidade / qualidade</translation>
    </message>
    <message>
        <source>Tune</source>
        <translation>Otimização</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoCodecX265</name>
    <message>
        <source>Speed / Quality</source>
        <translation>Velocidade / qualidade</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoResample</name>
    <message>
        <source>Frame rate</source>
        <translation>Taxa de quadros</translation>
    </message>
    <message>
        <source>Same as input</source>
        <translation>Igual à origem</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoResize</name>
    <message>
        <source>Frame size</source>
        <translation>Tamanho do quadro</translation>
    </message>
    <message>
        <source>helpButton</source>
        <translation>helpButton</translation>
    </message>
    <message>
        <source>Resize quality</source>
        <translation>Qualidade do redimensionamento</translation>
    </message>
    <message>
        <source>Width (px)</source>
        <translation>Largura (px)</translation>
    </message>
    <message>
        <source>Height (px)</source>
        <translation>Altura (px)</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Scale proportionally</source>
        <translation>Redimensionar proporcionalmente</translation>
    </message>
    <message>
        <source>Resize method</source>
        <translation>Modo de redimensionamento</translation>
    </message>
    <message>
        <source>Same as input</source>
        <translation>Igual à origem</translation>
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
        <translation>Até o tamanho...</translation>
    </message>
    <message>
        <source>1/2 of original size</source>
        <translation>1/2 do tamanho original</translation>
    </message>
    <message>
        <source>1/4 of original size</source>
        <translation>1/4 do tamanho original</translation>
    </message>
    <message>
        <source>Frame size help</source>
        <translation>Ajuda sobre o tamanho do quadro</translation>
    </message>
</context>
</TS>
