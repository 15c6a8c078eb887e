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
    <name>Orvex::Gui::CodecSelectionDialog</name>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (indisponível)</translation>
    </message>
    <message>
        <source>No encoder for this codec is installed.</source>
        <translation>Nenhum codificador está instalado para este codec.</translation>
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
        <source>The preset &apos;%1&apos; could not be deleted.
%2</source>
        <translation>Não foi possível excluir a predefinição “%1”.
%2</translation>
    </message>
    <message>
        <source>Copy preset name</source>
        <translation>Copiar nome da predefinição</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Opções avançadas</translation>
    </message>
    <message>
        <source>Presets you are importing have the names of presets you already have:</source>
        <translation>Algumas predefinições a importar têm o nome de predefinições que você já tem:</translation>
    </message>
    <message>
        <source>Replace your presets of these names, keep both (the imported ones are numbered), or skip the imported ones? Built-in presets are never replaced.</source>
        <translation>Substituir suas predefinições com esses nomes, manter ambas (as importadas são numeradas) ou ignorar as importadas? As predefinições internas nunca são substituídas.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Manter ambas</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Export all user presets…</source>
        <translation>Exportar todas as predefinições personalizadas…</translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation>Exportar predefinição</translation>
    </message>
    <message>
        <source>There are no user presets to export.</source>
        <translation>Não há predefinições personalizadas para exportar.</translation>
    </message>
    <message>
        <source>Export All User Presets</source>
        <translation>Exportar todas as predefinições personalizadas</translation>
    </message>
    <message>
        <source>User presets</source>
        <translation>Predefinições personalizadas</translation>
    </message>
    <message>
        <source>Import Presets</source>
        <translation>Importar predefinições</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>The settings of this preset contradict each other.</source>
        <translation>As configurações desta predefinição se contradizem.</translation>
    </message>
    <message>
        <source>%1 (modified)</source>
        <translation>%1 (modificado)</translation>
    </message>
    <message>
        <source>Built-in presets</source>
        <translation>Predefinições integradas</translation>
    </message>
    <message>
        <source>My presets</source>
        <translation>Minhas predefinições</translation>
    </message>
    <message>
        <source>Type to filter</source>
        <translation>Digite para filtrar</translation>
    </message>
    <message>
        <source>The container format &apos;%1&apos; of this preset is not available: this program does not know it.</source>
        <translation>O formato de contêiner “%1” desta predefinição não está disponível: este programa não o conhece.</translation>
    </message>
    <message>
        <source>The codec &apos;%1&apos; of this preset is not available: no encoder for it is installed.</source>
        <translation>O codec “%1” desta predefinição não está disponível: nenhum codificador está instalado para ele.</translation>
    </message>
    <message>
        <source>This preset cannot be used or saved here.</source>
        <translation>Esta predefinição não pode ser usada nem salva aqui.</translation>
    </message>
    <message>
        <source>Choose a codec that is available to use or save this preset.</source>
        <translation>Escolha um codec disponível para usar ou salvar esta predefinição.</translation>
    </message>
    <message numerus="yes">
        <source>… and %Ln more</source>
        <translation>
            <numerusform>… e mais %Ln</numerusform>
            <numerusform>… e mais %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file &apos;%1&apos; holds %Ln presets, more than one import takes: only the first %L2 were imported.</source>
        <translation>
            <numerusform>O arquivo “%1” contém %Ln predefinição, mais do que uma importação aceita: apenas as %L2 primeiras foram importadas.</numerusform>
            <numerusform>O arquivo “%1” contém %Ln predefinições, mais do que uma importação aceita: apenas as %L2 primeiras foram importadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Excluir…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renomear…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete the preset &apos;%1&apos;?</source>
        <translation>Excluir a predefinição “%1”?</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Renomear predefinição</translation>
    </message>
    <message>
        <source>Enter a new name for the preset:</source>
        <translation>Digite um novo nome para a predefinição:</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be renamed.
%2</source>
        <translation>Não foi possível renomear a predefinição “%1”.
%2</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (cópia)</translation>
    </message>
    <message>
        <source>%1 (copy %2)</source>
        <translation>%1 (cópia %2)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Revert to the saved preset</source>
        <translation>Voltar à predefinição salva</translation>
    </message>
    <message>
        <source>Custom * — %1</source>
        <translation>Personalizada * — %1</translation>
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
        <translation>qualidade %1</translation>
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
        <translation>metade do tamanho</translation>
    </message>
    <message>
        <source>quarter size</source>
        <translation>um quarto do tamanho</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>audio</source>
        <translation>áudio</translation>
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
        <translation>o tamanho depende do conteúdo</translation>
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
        <translation>Não é um arquivo de predefinições, ou está danificado.</translation>
    </message>
    <message>
        <source>This preset was made by a newer version (%1) of the program.</source>
        <translation>Esta predefinição foi criada por uma versão mais recente (%1) do programa.</translation>
    </message>
    <message>
        <source>A preset in it has no name.</source>
        <translation>Uma de suas predefinições não tem nome.</translation>
    </message>
    <message>
        <source>A preset in it holds settings that are not a preset&apos;s.</source>
        <translation>Uma de suas predefinições contém configurações que não são de uma predefinição.</translation>
    </message>
    <message>
        <source>It is not a text file.</source>
        <translation>Não é um arquivo de texto.</translation>
    </message>
    <message>
        <source>It holds text that is not valid UTF-8.</source>
        <translation>Contém texto que não é UTF-8 válido.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; was not imported.
%2</source>
        <translation>O arquivo “%1” não foi importado.
%2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Não é um arquivo comum.</translation>
    </message>
    <message>
        <source>The presets could not be exported to &apos;%1&apos;.
%2</source>
        <translation>Não foi possível exportar as predefinições para “%1”.
%2</translation>
    </message>
    <message>
        <source>A preset holds text that cannot be written.</source>
        <translation>Uma predefinição contém texto que não pode ser gravado.</translation>
    </message>
    <message>
        <source>It holds no presets.</source>
        <translation>Não contém predefinições.</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be stored, and the presets after it were not imported.
%2</source>
        <translation>Não foi possível salvar a predefinição “%1”, e as predefinições seguintes não foram importadas.
%2</translation>
    </message>
    <message>
        <source>Presets (*%1)</source>
        <translation>Predefinições (*%1)</translation>
    </message>
    <message>
        <source>Presets (*%1);;All files (*)</source>
        <translation>Predefinições (*%1);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Its folder does not exist.</source>
        <translation>A pasta dele não existe.</translation>
    </message>
    <message>
        <source>It does not exist.</source>
        <translation>Não existe.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>É uma pasta.</translation>
    </message>
    <message numerus="yes">
        <source>A preset in it has a name longer than %Ln characters.</source>
        <translation>
            <numerusform>Uma de suas predefinições tem um nome com mais de %Ln caractere.</numerusform>
            <numerusform>Uma de suas predefinições tem um nome com mais de %Ln caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>A preset in it is larger than %L1 MB.</source>
        <translation>Uma de suas predefinições tem mais de %L1 MB.</translation>
    </message>
    <message>
        <source>It is larger than %L1 MB.</source>
        <translation>Tem mais de %L1 MB.</translation>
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
    <message>
        <source>A change to the width changes the height with it, and the other way round, keeping the proportions</source>
        <translation>Alterar a largura altera também a altura, e vice-versa, mantendo as proporções</translation>
    </message>
    <message>
        <source>Source picture</source>
        <translation>Imagem de origem</translation>
    </message>
    <message>
        <source>Result picture</source>
        <translation>Imagem resultante</translation>
    </message>
</context>
</TS>
