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
        <source>Custom *</source>
        <translation>Benutzerdefiniert *</translation>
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
