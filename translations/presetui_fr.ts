<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BitrateSelectionWidget</name>
    <message>
        <source>Bitrate type</source>
        <translation>Mode de débit</translation>
    </message>
    <message>
        <source>Bitrate (kbps)</source>
        <translation>Débit (kbit/s)</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité&#xa0;:</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Si possible, le flux audio source est copié dans le fichier de sortie sans réencodage. Sinon, il est converti dans le codec par défaut du format choisi. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>helpButton</source>
        <translation>helpButton</translation>
    </message>
    <message>
        <source>Codec information</source>
        <translation>Informations sur le codec</translation>
    </message>
    <message>
        <source>If possible, the input audio stream is transferred into the output file without re-encoding. Otherwise, it is converted into the default codec for the selected format.</source>
        <translation>Si possible, le flux audio source est copié dans le fichier de sortie sans réencodage. Sinon, il est converti dans le codec par défaut du format choisi.</translation>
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
        <translation>Police</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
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
        <translation>Texte du sous-titre</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
</context>
<context>
    <name>EffectSetupWidget</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>Orvex::Gui::BitrateSelectionWidget</name>
    <message>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
</context>
<context>
    <name>Orvex::Gui::SettingsWidgetFormatDvd</name>
    <message>
        <source>16:9 HDTV</source>
        <translation>TVHD 16:9</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Redimensionne la vidéo d&apos;origine aux dimensions indiquées en conservant le format d&apos;image.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Allows you to set a maximum frame size: input files with frame sizes exceeding the maximum are scaled down, while videos with smaller frame sizes remain unchanged.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fixe une taille d&apos;image maximale&#xa0;: les fichiers source plus grands sont réduits, les vidéos plus petites restent inchangées.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PresetDialog</name>
    <message>
        <source>Preset:</source>
        <translation>Préréglage&#xa0;:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>rejectButton</source>
        <translation>rejectButton</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Show Advanced</source>
        <translation>Afficher les options avancées</translation>
    </message>
    <message>
        <source>activeBorderButton</source>
        <translation>activeBorderButton</translation>
    </message>
    <message>
        <source>Initial preset data:</source>
        <translation>Données initiales du préréglage&#xa0;:</translation>
    </message>
    <message>
        <source>Current preset data:</source>
        <translation>Données actuelles du préréglage&#xa0;:</translation>
    </message>
    <message>
        <source>Invalid preset settings: %1</source>
        <translation>Paramètres du préréglage non valides&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 Settings</source>
        <translation>Paramètres %1</translation>
    </message>
    <message>
        <source>Hide Advanced</source>
        <translation>Masquer les options avancées</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be saved.
%2</source>
        <translation>Impossible d&apos;enregistrer le préréglage «&#xa0;%1&#xa0;».
%2</translation>
    </message>
    <message>
        <source>Custom *</source>
        <translation>Personnalisé *</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be deleted.
%2</source>
        <translation>Impossible de supprimer le préréglage «&#xa0;%1&#xa0;».
%2</translation>
    </message>
    <message>
        <source>Copy preset name</source>
        <translation>Copier le nom du préréglage</translation>
    </message>
</context>
<context>
    <name>PresetNameDialog</name>
    <message>
        <source>Save Preset As</source>
        <translation>Enregistrer le préréglage sous</translation>
    </message>
    <message>
        <source>Enter a name for the new custom preset:</source>
        <translation>Nom du nouveau préréglage personnalisé&#xa0;:</translation>
    </message>
    <message>
        <source>Preset &apos;%1&apos; can&apos;t be modified. Try another preset name.</source>
        <translation>Le préréglage «&#xa0;%1&#xa0;» ne peut pas être modifié. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; preset already exists!
Rewrite this preset?</source>
        <translation>Le préréglage «&#xa0;%1&#xa0;» existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetAudioResample</name>
    <message>
        <source>Sample rate</source>
        <translation>Fréquence d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Same as input</source>
        <translation>Identique à la source</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetFormatDvd</name>
    <message>
        <source>TV Standard</source>
        <translation>Norme TV</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Format d&apos;image</translation>
    </message>
    <message>
        <source>DVD type</source>
        <translation>Type de DVD</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetFormatMp4</name>
    <message>
        <source>Progressive download</source>
        <translation>Téléchargement progressif</translation>
    </message>
    <message>
        <source>Sony PlayStation Portable mode</source>
        <translation>Mode Sony PlayStation Portable</translation>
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
        <translation>Type d&apos;encodage</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Speed / Quality</source>
        <translation>Vitesse / qualité</translation>
    </message>
    <message>
        <source>Tune</source>
        <translation>Optimisation</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoCodecX265</name>
    <message>
        <source>Speed / Quality</source>
        <translation>Vitesse / qualité</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoResample</name>
    <message>
        <source>Frame rate</source>
        <translation>Fréquence d&apos;images</translation>
    </message>
    <message>
        <source>Same as input</source>
        <translation>Identique à la source</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoResize</name>
    <message>
        <source>Frame size</source>
        <translation>Taille d&apos;image</translation>
    </message>
    <message>
        <source>helpButton</source>
        <translation>helpButton</translation>
    </message>
    <message>
        <source>Resize quality</source>
        <translation>Qualité du redimensionnement</translation>
    </message>
    <message>
        <source>Width (px)</source>
        <translation>Largeur (px)</translation>
    </message>
    <message>
        <source>Height (px)</source>
        <translation>Hauteur (px)</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Scale proportionally</source>
        <translation>Redimensionner proportionnellement</translation>
    </message>
    <message>
        <source>Resize method</source>
        <translation>Mode de redimensionnement</translation>
    </message>
    <message>
        <source>Same as input</source>
        <translation>Identique à la source</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personnalisée...</translation>
    </message>
    <message>
        <source>Smart fit...</source>
        <translation>Ajustement intelligent...</translation>
    </message>
    <message>
        <source>Up to size...</source>
        <translation>Jusqu&apos;à la taille...</translation>
    </message>
    <message>
        <source>1/2 of original size</source>
        <translation>1/2 de la taille d&apos;origine</translation>
    </message>
    <message>
        <source>1/4 of original size</source>
        <translation>1/4 de la taille d&apos;origine</translation>
    </message>
    <message>
        <source>Frame size help</source>
        <translation>Aide sur la taille d&apos;image</translation>
    </message>
</context>
</TS>
