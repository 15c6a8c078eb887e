<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BitrateSelectionWidget</name>
    <message>
        <source>Bitrate type</source>
        <translation>Bitratenmodus</translation>
    </message>
    <message>
        <source>Bitrate (kbps)</source>
        <translation>Bitrate (kbit/s)</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualität:</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wenn möglich, wird die Audiospur der Quelle ohne Neukodierung in die Ausgabedatei übernommen. Andernfalls wird sie in den Standardcodec des gewählten Formats umgewandelt. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>helpButton</source>
        <translation>helpButton</translation>
    </message>
    <message>
        <source>Codec information</source>
        <translation>Codec-Informationen</translation>
    </message>
    <message>
        <source>If possible, the input audio stream is transferred into the output file without re-encoding. Otherwise, it is converted into the default codec for the selected format.</source>
        <translation>Wenn möglich, wird die Audiospur der Quelle ohne Neukodierung in die Ausgabedatei übernommen. Andernfalls wird sie in den Standardcodec des gewählten Formats umgewandelt.</translation>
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
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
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
        <translation>Beschriftungstext</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>EffectSetupWidget</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
</context>
<context>
    <name>Orvex::Gui::BitrateSelectionWidget</name>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
</context>
<context>
    <name>Orvex::Gui::CodecSelectionDialog</name>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (nicht verfügbar)</translation>
    </message>
    <message>
        <source>No encoder for this codec is installed.</source>
        <translation>Für diesen Codec ist kein Encoder installiert.</translation>
    </message>
</context>
<context>
    <name>Orvex::Gui::SettingsWidgetFormatDvd</name>
    <message>
        <source>16:9 HDTV</source>
        <translation>16:9 HDTV</translation>
    </message>
    <message>
        <source>4:3 Standard TV</source>
        <translation>4:3 Standard-TV</translation>
    </message>
</context>
<context>
    <name>Orvex::Gui::SettingsWidgetVideoResize</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scales the original video to fit the specified dimensions while maintaining the aspect ratio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Skaliert das Originalvideo auf die angegebenen Maße, ohne das Seitenverhältnis zu verändern.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Allows you to set a maximum frame size: input files with frame sizes exceeding the maximum are scaled down, while videos with smaller frame sizes remain unchanged.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Legt eine maximale Bildgröße fest: Größere Videos werden verkleinert, Videos mit kleinerer Bildgröße bleiben unverändert.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PresetDialog</name>
    <message>
        <source>Preset:</source>
        <translation>Voreinstellung:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>rejectButton</source>
        <translation>rejectButton</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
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
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Show Advanced</source>
        <translation>Erweitert anzeigen</translation>
    </message>
    <message>
        <source>activeBorderButton</source>
        <translation>activeBorderButton</translation>
    </message>
    <message>
        <source>Initial preset data:</source>
        <translation>Ursprüngliche Daten der Voreinstellung:</translation>
    </message>
    <message>
        <source>Current preset data:</source>
        <translation>Aktuelle Daten der Voreinstellung:</translation>
    </message>
    <message>
        <source>Invalid preset settings: %1</source>
        <translation>Ungültige Einstellungen in der Voreinstellung: %1</translation>
    </message>
    <message>
        <source>%1 Settings</source>
        <translation>%1-Einstellungen</translation>
    </message>
    <message>
        <source>Hide Advanced</source>
        <translation>Erweitert ausblenden</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be saved.
%2</source>
        <translation>Die Voreinstellung „%1“ konnte nicht gespeichert werden.
%2</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be deleted.
%2</source>
        <translation>Die Voreinstellung „%1“ konnte nicht gelöscht werden.
%2</translation>
    </message>
    <message>
        <source>Copy preset name</source>
        <translation>Namen der Voreinstellung kopieren</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Presets you are importing have the names of presets you already have:</source>
        <translation>Zu importierende Voreinstellungen tragen die Namen vorhandener Voreinstellungen:</translation>
    </message>
    <message>
        <source>Replace your presets of these names, keep both (the imported ones are numbered), or skip the imported ones? Built-in presets are never replaced.</source>
        <translation>Eigene Voreinstellungen dieser Namen ersetzen, beide behalten (die importierten werden nummeriert) oder die importierten überspringen? Mitgelieferte Voreinstellungen werden nie ersetzt.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Beide behalten</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Export all user presets…</source>
        <translation>Alle eigenen Voreinstellungen exportieren…</translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation>Voreinstellung exportieren</translation>
    </message>
    <message>
        <source>There are no user presets to export.</source>
        <translation>Es gibt keine eigenen Voreinstellungen zum Exportieren.</translation>
    </message>
    <message>
        <source>Export All User Presets</source>
        <translation>Alle eigenen Voreinstellungen exportieren</translation>
    </message>
    <message>
        <source>User presets</source>
        <translation>Eigene Voreinstellungen</translation>
    </message>
    <message>
        <source>Import Presets</source>
        <translation>Voreinstellungen importieren</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importieren…</translation>
    </message>
    <message>
        <source>The settings of this preset contradict each other.</source>
        <translation>Die Einstellungen dieser Voreinstellung widersprechen einander.</translation>
    </message>
    <message>
        <source>%1 (modified)</source>
        <translation>%1 (geändert)</translation>
    </message>
    <message>
        <source>Built-in presets</source>
        <translation>Mitgelieferte Voreinstellungen</translation>
    </message>
    <message>
        <source>My presets</source>
        <translation>Meine Voreinstellungen</translation>
    </message>
    <message>
        <source>Type to filter</source>
        <translation>Zum Filtern tippen</translation>
    </message>
    <message>
        <source>The container format &apos;%1&apos; of this preset is not available: this program does not know it.</source>
        <translation>Das Containerformat „%1“ dieser Voreinstellung ist nicht verfügbar: Dieses Programm kennt es nicht.</translation>
    </message>
    <message>
        <source>The codec &apos;%1&apos; of this preset is not available: no encoder for it is installed.</source>
        <translation>Der Codec „%1“ dieser Voreinstellung ist nicht verfügbar: Es ist kein Encoder dafür installiert.</translation>
    </message>
    <message>
        <source>This preset cannot be used or saved here.</source>
        <translation>Diese Voreinstellung kann hier weder verwendet noch gespeichert werden.</translation>
    </message>
    <message>
        <source>Choose a codec that is available to use or save this preset.</source>
        <translation>Wählen Sie einen verfügbaren Codec, um diese Voreinstellung zu verwenden oder zu speichern.</translation>
    </message>
    <message numerus="yes">
        <source>… and %Ln more</source>
        <translation>
            <numerusform>… und %Ln weitere</numerusform>
            <numerusform>… und %Ln weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file &apos;%1&apos; holds %Ln presets, more than one import takes: only the first %L2 were imported.</source>
        <translation>
            <numerusform>Die Datei „%1“ enthält %Ln Voreinstellung, mehr als ein Import übernimmt: Nur die ersten %L2 wurden importiert.</numerusform>
            <numerusform>Die Datei „%1“ enthält %Ln Voreinstellungen, mehr als ein Import übernimmt: Nur die ersten %L2 wurden importiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Löschen…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Delete the preset &apos;%1&apos;?</source>
        <translation>Die Voreinstellung „%1“ löschen?</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Voreinstellung umbenennen</translation>
    </message>
    <message>
        <source>Enter a new name for the preset:</source>
        <translation>Neuer Name der Voreinstellung:</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be renamed.
%2</source>
        <translation>Die Voreinstellung „%1“ konnte nicht umbenannt werden.
%2</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (Kopie)</translation>
    </message>
    <message>
        <source>%1 (copy %2)</source>
        <translation>%1 (Kopie %2)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Revert to the saved preset</source>
        <translation>Gespeicherte Voreinstellung wiederherstellen</translation>
    </message>
    <message>
        <source>Custom * — %1</source>
        <translation>Benutzerdefiniert * — %1</translation>
    </message>
</context>
<context>
    <name>PresetNameDialog</name>
    <message>
        <source>Save Preset As</source>
        <translation>Voreinstellung speichern unter</translation>
    </message>
    <message>
        <source>Enter a name for the new custom preset:</source>
        <translation>Name der neuen eigenen Voreinstellung:</translation>
    </message>
    <message>
        <source>Preset &apos;%1&apos; can&apos;t be modified. Try another preset name.</source>
        <translation>Die Voreinstellung „%1“ kann nicht geändert werden. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; preset already exists!
Rewrite this preset?</source>
        <translation>Die Voreinstellung „%1“ gibt es bereits.
Möchten Sie sie überschreiben?</translation>
    </message>
</context>
<context>
    <name>PresetSummary</name>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 MBit/s</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kBit/s</translation>
    </message>
    <message>
        <source>quality %1</source>
        <translation>Qualität %1</translation>
    </message>
    <message>
        <source>video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>half size</source>
        <translation>halbe Größe</translation>
    </message>
    <message>
        <source>quarter size</source>
        <translation>Viertelgröße</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>≈ %1 MB per minute</source>
        <translation>≈ %1 MB pro Minute</translation>
    </message>
    <message>
        <source>size depends on the content</source>
        <translation>Größe hängt vom Inhalt ab</translation>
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
        <translation>Sie ist keine Voreinstellungsdatei oder ist beschädigt.</translation>
    </message>
    <message>
        <source>This preset was made by a newer version (%1) of the program.</source>
        <translation>Diese Voreinstellung wurde mit einer neueren Version (%1) des Programms erstellt.</translation>
    </message>
    <message>
        <source>A preset in it has no name.</source>
        <translation>Eine Voreinstellung darin hat keinen Namen.</translation>
    </message>
    <message>
        <source>A preset in it holds settings that are not a preset&apos;s.</source>
        <translation>Eine Voreinstellung darin enthält Einstellungen, die keine Voreinstellung haben kann.</translation>
    </message>
    <message>
        <source>It is not a text file.</source>
        <translation>Sie ist keine Textdatei.</translation>
    </message>
    <message>
        <source>It holds text that is not valid UTF-8.</source>
        <translation>Sie enthält Text, der kein gültiges UTF-8 ist.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; was not imported.
%2</source>
        <translation>Die Datei „%1“ wurde nicht importiert.
%2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Sie ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The presets could not be exported to &apos;%1&apos;.
%2</source>
        <translation>Die Voreinstellungen konnten nicht nach „%1“ exportiert werden.
%2</translation>
    </message>
    <message>
        <source>A preset holds text that cannot be written.</source>
        <translation>Eine Voreinstellung enthält Text, der nicht geschrieben werden kann.</translation>
    </message>
    <message>
        <source>It holds no presets.</source>
        <translation>Sie enthält keine Voreinstellungen.</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be stored, and the presets after it were not imported.
%2</source>
        <translation>Die Voreinstellung „%1“ konnte nicht gespeichert werden; die Voreinstellungen danach wurden nicht importiert.
%2</translation>
    </message>
    <message>
        <source>Presets (*%1)</source>
        <translation>Voreinstellungen (*%1)</translation>
    </message>
    <message>
        <source>Presets (*%1);;All files (*)</source>
        <translation>Voreinstellungen (*%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Its folder does not exist.</source>
        <translation>Ihr Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>It does not exist.</source>
        <translation>Sie existiert nicht.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Sie ist ein Ordner.</translation>
    </message>
    <message numerus="yes">
        <source>A preset in it has a name longer than %Ln characters.</source>
        <translation>
            <numerusform>Eine Voreinstellung darin hat einen Namen mit mehr als %Ln Zeichen.</numerusform>
            <numerusform>Eine Voreinstellung darin hat einen Namen mit mehr als %Ln Zeichen.</numerusform>
        </translation>
    </message>
    <message>
        <source>A preset in it is larger than %L1 MB.</source>
        <translation>Eine Voreinstellung darin ist größer als %L1 MB.</translation>
    </message>
    <message>
        <source>It is larger than %L1 MB.</source>
        <translation>Sie ist größer als %L1 MB.</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetAudioResample</name>
    <message>
        <source>Sample rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Same as input</source>
        <translation>Wie Quelle</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetFormatDvd</name>
    <message>
        <source>TV Standard</source>
        <translation>Fernsehnorm</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>DVD type</source>
        <translation>DVD-Typ</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetFormatMp4</name>
    <message>
        <source>Progressive download</source>
        <translation>Progressiver Download</translation>
    </message>
    <message>
        <source>Sony PlayStation Portable mode</source>
        <translation>Modus für Sony PlayStation Portable</translation>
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
        <translation>Kodierungsart</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Speed / Quality</source>
        <translation>Geschwindigkeit / Qualität</translation>
    </message>
    <message>
        <source>Tune</source>
        <translation>Optimierung</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoCodecX265</name>
    <message>
        <source>Speed / Quality</source>
        <translation>Geschwindigkeit / Qualität</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoResample</name>
    <message>
        <source>Frame rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Same as input</source>
        <translation>Wie Quelle</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoResize</name>
    <message>
        <source>Frame size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>helpButton</source>
        <translation>helpButton</translation>
    </message>
    <message>
        <source>Resize quality</source>
        <translation>Skalierungsqualität</translation>
    </message>
    <message>
        <source>Width (px)</source>
        <translation>Breite (px)</translation>
    </message>
    <message>
        <source>Height (px)</source>
        <translation>Höhe (px)</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Scale proportionally</source>
        <translation>Proportional skalieren</translation>
    </message>
    <message>
        <source>Resize method</source>
        <translation>Skalierungsart</translation>
    </message>
    <message>
        <source>Same as input</source>
        <translation>Wie Quelle</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Benutzerdefiniert...</translation>
    </message>
    <message>
        <source>Smart fit...</source>
        <translation>Intelligent einpassen...</translation>
    </message>
    <message>
        <source>Up to size...</source>
        <translation>Höchstens diese Größe...</translation>
    </message>
    <message>
        <source>1/2 of original size</source>
        <translation>1/2 der Originalgröße</translation>
    </message>
    <message>
        <source>1/4 of original size</source>
        <translation>1/4 der Originalgröße</translation>
    </message>
    <message>
        <source>Frame size help</source>
        <translation>Hilfe zur Bildgröße</translation>
    </message>
    <message>
        <source>A change to the width changes the height with it, and the other way round, keeping the proportions</source>
        <translation>Eine Änderung der Breite ändert die Höhe mit und umgekehrt, sodass die Proportionen erhalten bleiben</translation>
    </message>
    <message>
        <source>Source picture</source>
        <translation>Ausgangsbild</translation>
    </message>
    <message>
        <source>Result picture</source>
        <translation>Ergebnisbild</translation>
    </message>
</context>
</TS>
