<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>BitrateSelectionWidget</name>
    <message>
        <source>Bitrate type</source>
        <translation>Modalità bitrate</translation>
    </message>
    <message>
        <source>Bitrate (kbps)</source>
        <translation>Bitrate (kbps)</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualità:</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Se possibile, la traccia audio di origine viene copiata nel file di destinazione senza ricodifica. Altrimenti viene convertita nel codec predefinito del formato scelto. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>helpButton</source>
        <translation>helpButton</translation>
    </message>
    <message>
        <source>Codec information</source>
        <translation>Informazioni sul codec</translation>
    </message>
    <message>
        <source>If possible, the input audio stream is transferred into the output file without re-encoding. Otherwise, it is converted into the default codec for the selected format.</source>
        <translation>Se possibile, la traccia audio di origine viene copiata nel file di destinazione senza ricodifica. Altrimenti viene convertita nel codec predefinito del formato scelto.</translation>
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
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Trasparenza</translation>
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
        <translation>Testo della didascalia</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
</context>
<context>
    <name>EffectSetupWidget</name>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
</context>
<context>
    <name>Orvex::Gui::BitrateSelectionWidget</name>
    <message>
        <source>Auto</source>
        <translation>Automatica</translation>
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
        <translation>Bassa</translation>
    </message>
</context>
<context>
    <name>Orvex::Gui::CodecSelectionDialog</name>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (non disponibile)</translation>
    </message>
    <message>
        <source>No encoder for this codec is installed.</source>
        <translation>Nessun encoder installato per questo codec.</translation>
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
        <translation>TV standard 4:3</translation>
    </message>
</context>
<context>
    <name>Orvex::Gui::SettingsWidgetVideoResize</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scales the original video to fit the specified dimensions while maintaining the aspect ratio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ridimensiona il video originale alle dimensioni indicate mantenendo le proporzioni.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Allows you to set a maximum frame size: input files with frame sizes exceeding the maximum are scaled down, while videos with smaller frame sizes remain unchanged.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Imposta una dimensione massima del fotogramma: i file di origine più grandi vengono ridotti, i video più piccoli restano invariati.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PresetDialog</name>
    <message>
        <source>Preset:</source>
        <translation>Preimpostazione:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva come</translation>
    </message>
    <message>
        <source>rejectButton</source>
        <translation>rejectButton</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Show Advanced</source>
        <translation>Mostra opzioni avanzate</translation>
    </message>
    <message>
        <source>activeBorderButton</source>
        <translation>activeBorderButton</translation>
    </message>
    <message>
        <source>Initial preset data:</source>
        <translation>Dati iniziali della preimpostazione:</translation>
    </message>
    <message>
        <source>Current preset data:</source>
        <translation>Dati attuali della preimpostazione:</translation>
    </message>
    <message>
        <source>Invalid preset settings: %1</source>
        <translation>Impostazioni della preimpostazione non valide: %1</translation>
    </message>
    <message>
        <source>%1 Settings</source>
        <translation>Impostazioni %1</translation>
    </message>
    <message>
        <source>Hide Advanced</source>
        <translation>Nascondi opzioni avanzate</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be saved.
%2</source>
        <translation>Impossibile salvare la preimpostazione «%1».
%2</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be deleted.
%2</source>
        <translation>Impossibile eliminare la preimpostazione «%1».
%2</translation>
    </message>
    <message>
        <source>Copy preset name</source>
        <translation>Copia il nome della preimpostazione</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Opzioni avanzate</translation>
    </message>
    <message>
        <source>Presets you are importing have the names of presets you already have:</source>
        <translation>Alcune preimpostazioni da importare hanno il nome di preimpostazioni già presenti:</translation>
    </message>
    <message>
        <source>Replace your presets of these names, keep both (the imported ones are numbered), or skip the imported ones? Built-in presets are never replaced.</source>
        <translation>Sostituire le tue preimpostazioni con questi nomi, conservare entrambe (quelle importate vengono numerate) o saltare quelle importate? Le preimpostazioni integrate non vengono mai sostituite.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Conserva entrambe</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Esporta…</translation>
    </message>
    <message>
        <source>Export all user presets…</source>
        <translation>Esporta tutte le preimpostazioni personalizzate…</translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation>Esporta preimpostazione</translation>
    </message>
    <message>
        <source>There are no user presets to export.</source>
        <translation>Non ci sono preimpostazioni personalizzate da esportare.</translation>
    </message>
    <message>
        <source>Export All User Presets</source>
        <translation>Esporta tutte le preimpostazioni personalizzate</translation>
    </message>
    <message>
        <source>User presets</source>
        <translation>Preimpostazioni personalizzate</translation>
    </message>
    <message>
        <source>Import Presets</source>
        <translation>Importa preimpostazioni</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importa…</translation>
    </message>
    <message>
        <source>The settings of this preset contradict each other.</source>
        <translation>Le impostazioni di questa preimpostazione si contraddicono a vicenda.</translation>
    </message>
    <message>
        <source>%1 (modified)</source>
        <translation>%1 (modificato)</translation>
    </message>
    <message>
        <source>Built-in presets</source>
        <translation>Preimpostazioni integrate</translation>
    </message>
    <message>
        <source>My presets</source>
        <translation>Le mie preimpostazioni</translation>
    </message>
    <message>
        <source>Type to filter</source>
        <translation>Digita per filtrare</translation>
    </message>
    <message>
        <source>The container format &apos;%1&apos; of this preset is not available: this program does not know it.</source>
        <translation>Il formato contenitore «%1» di questa preimpostazione non è disponibile: questo programma non lo conosce.</translation>
    </message>
    <message>
        <source>The codec &apos;%1&apos; of this preset is not available: no encoder for it is installed.</source>
        <translation>Il codec «%1» di questa preimpostazione non è disponibile: non è installato alcun encoder per esso.</translation>
    </message>
    <message>
        <source>This preset cannot be used or saved here.</source>
        <translation>Questa preimpostazione non può essere usata né salvata qui.</translation>
    </message>
    <message>
        <source>Choose a codec that is available to use or save this preset.</source>
        <translation>Scegli un codec disponibile per usare o salvare questa preimpostazione.</translation>
    </message>
    <message numerus="yes">
        <source>… and %Ln more</source>
        <translation>
            <numerusform>… e %Ln altra</numerusform>
            <numerusform>… e altre %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file &apos;%1&apos; holds %Ln presets, more than one import takes: only the first %L2 were imported.</source>
        <translation>
            <numerusform>Il file «%1» contiene %Ln preimpostazione, più di quante ne accetti un&apos;importazione: sono state importate solo le prime %L2.</numerusform>
            <numerusform>Il file «%1» contiene %Ln preimpostazioni, più di quante ne accetti un&apos;importazione: sono state importate solo le prime %L2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Elimina…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Rinomina…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Delete the preset &apos;%1&apos;?</source>
        <translation>Eliminare la preimpostazione «%1»?</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Rinomina preimpostazione</translation>
    </message>
    <message>
        <source>Enter a new name for the preset:</source>
        <translation>Inserisci un nuovo nome per la preimpostazione:</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be renamed.
%2</source>
        <translation>Impossibile rinominare la preimpostazione «%1».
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Revert to the saved preset</source>
        <translation>Torna alla preimpostazione salvata</translation>
    </message>
    <message>
        <source>Custom * — %1</source>
        <translation>Personalizzata * — %1</translation>
    </message>
</context>
<context>
    <name>PresetNameDialog</name>
    <message>
        <source>Save Preset As</source>
        <translation>Salva preimpostazione come</translation>
    </message>
    <message>
        <source>Enter a name for the new custom preset:</source>
        <translation>Nome della nuova preimpostazione personalizzata:</translation>
    </message>
    <message>
        <source>Preset &apos;%1&apos; can&apos;t be modified. Try another preset name.</source>
        <translation>La preimpostazione «%1» non può essere modificata. Scegli un altro nome.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; preset already exists!
Rewrite this preset?</source>
        <translation>La preimpostazione «%1» esiste già.
Vuoi sostituirla?</translation>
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
        <translation>qualità %1</translation>
    </message>
    <message>
        <source>video</source>
        <translation>video</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>half size</source>
        <translation>metà dimensione</translation>
    </message>
    <message>
        <source>quarter size</source>
        <translation>un quarto della dimensione</translation>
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
        <translation>≈ %1 MB al minuto</translation>
    </message>
    <message>
        <source>size depends on the content</source>
        <translation>la dimensione dipende dal contenuto</translation>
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
        <translation>Non è un file di preimpostazioni, oppure è danneggiato.</translation>
    </message>
    <message>
        <source>This preset was made by a newer version (%1) of the program.</source>
        <translation>Questa preimpostazione è stata creata da una versione più recente (%1) del programma.</translation>
    </message>
    <message>
        <source>A preset in it has no name.</source>
        <translation>Una delle sue preimpostazioni non ha un nome.</translation>
    </message>
    <message>
        <source>A preset in it holds settings that are not a preset&apos;s.</source>
        <translation>Una delle sue preimpostazioni contiene impostazioni che non sono di una preimpostazione.</translation>
    </message>
    <message>
        <source>It is not a text file.</source>
        <translation>Non è un file di testo.</translation>
    </message>
    <message>
        <source>It holds text that is not valid UTF-8.</source>
        <translation>Contiene testo che non è UTF-8 valido.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; was not imported.
%2</source>
        <translation>Il file «%1» non è stato importato.
%2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Non è un file normale.</translation>
    </message>
    <message>
        <source>The presets could not be exported to &apos;%1&apos;.
%2</source>
        <translation>Impossibile esportare le preimpostazioni in «%1».
%2</translation>
    </message>
    <message>
        <source>A preset holds text that cannot be written.</source>
        <translation>Una preimpostazione contiene testo che non può essere scritto.</translation>
    </message>
    <message>
        <source>It holds no presets.</source>
        <translation>Non contiene preimpostazioni.</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be stored, and the presets after it were not imported.
%2</source>
        <translation>Impossibile salvare la preimpostazione «%1»; le preimpostazioni successive non sono state importate.
%2</translation>
    </message>
    <message>
        <source>Presets (*%1)</source>
        <translation>Preimpostazioni (*%1)</translation>
    </message>
    <message>
        <source>Presets (*%1);;All files (*)</source>
        <translation>Preimpostazioni (*%1);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Its folder does not exist.</source>
        <translation>La sua cartella non esiste.</translation>
    </message>
    <message>
        <source>It does not exist.</source>
        <translation>Non esiste.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>È una cartella.</translation>
    </message>
    <message numerus="yes">
        <source>A preset in it has a name longer than %Ln characters.</source>
        <translation>
            <numerusform>Una delle sue preimpostazioni ha un nome più lungo di %Ln carattere.</numerusform>
            <numerusform>Una delle sue preimpostazioni ha un nome più lungo di %Ln caratteri.</numerusform>
        </translation>
    </message>
    <message>
        <source>A preset in it is larger than %L1 MB.</source>
        <translation>Una delle sue preimpostazioni supera %L1 MB.</translation>
    </message>
    <message>
        <source>It is larger than %L1 MB.</source>
        <translation>Supera %L1 MB.</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetAudioResample</name>
    <message>
        <source>Sample rate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Same as input</source>
        <translation>Come l&apos;origine</translation>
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
        <translation>Proporzioni</translation>
    </message>
    <message>
        <source>DVD type</source>
        <translation>Tipo di DVD</translation>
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
        <translation>Modalità Sony PlayStation Portable</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoCodecMpeg4</name>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoCodecX264</name>
    <message>
        <source>Encoding type</source>
        <translation>Tipo di codifica</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Speed / Quality</source>
        <translation>Velocità / qualità</translation>
    </message>
    <message>
        <source>Tune</source>
        <translation>Ottimizzazione</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoCodecX265</name>
    <message>
        <source>Speed / Quality</source>
        <translation>Velocità / qualità</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoResample</name>
    <message>
        <source>Frame rate</source>
        <translation>Frequenza fotogrammi</translation>
    </message>
    <message>
        <source>Same as input</source>
        <translation>Come l&apos;origine</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoResize</name>
    <message>
        <source>Frame size</source>
        <translation>Dimensione fotogramma</translation>
    </message>
    <message>
        <source>helpButton</source>
        <translation>helpButton</translation>
    </message>
    <message>
        <source>Resize quality</source>
        <translation>Qualità del ridimensionamento</translation>
    </message>
    <message>
        <source>Width (px)</source>
        <translation>Larghezza (px)</translation>
    </message>
    <message>
        <source>Height (px)</source>
        <translation>Altezza (px)</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Scale proportionally</source>
        <translation>Ridimensiona in proporzione</translation>
    </message>
    <message>
        <source>Resize method</source>
        <translation>Modalità di ridimensionamento</translation>
    </message>
    <message>
        <source>Same as input</source>
        <translation>Come l&apos;origine</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personalizzata...</translation>
    </message>
    <message>
        <source>Smart fit...</source>
        <translation>Adattamento intelligente...</translation>
    </message>
    <message>
        <source>Up to size...</source>
        <translation>Fino alla dimensione...</translation>
    </message>
    <message>
        <source>1/2 of original size</source>
        <translation>1/2 della dimensione originale</translation>
    </message>
    <message>
        <source>1/4 of original size</source>
        <translation>1/4 della dimensione originale</translation>
    </message>
    <message>
        <source>Frame size help</source>
        <translation>Guida alla dimensione fotogramma</translation>
    </message>
    <message>
        <source>A change to the width changes the height with it, and the other way round, keeping the proportions</source>
        <translation>Modificando la larghezza cambia anche l&apos;altezza, e viceversa, mantenendo le proporzioni</translation>
    </message>
    <message>
        <source>Source picture</source>
        <translation>Immagine di origine</translation>
    </message>
    <message>
        <source>Result picture</source>
        <translation>Immagine risultante</translation>
    </message>
</context>
</TS>
