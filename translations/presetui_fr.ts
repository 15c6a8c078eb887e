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
    <name>Orvex::Gui::CodecSelectionDialog</name>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (non disponible)</translation>
    </message>
    <message>
        <source>No encoder for this codec is installed.</source>
        <translation>Aucun encodeur n&apos;est installé pour ce codec.</translation>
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
        <source>The preset &apos;%1&apos; could not be deleted.
%2</source>
        <translation>Impossible de supprimer le préréglage «&#xa0;%1&#xa0;».
%2</translation>
    </message>
    <message>
        <source>Copy preset name</source>
        <translation>Copier le nom du préréglage</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>Presets you are importing have the names of presets you already have:</source>
        <translation>Des préréglages à importer portent le nom de préréglages existants&#xa0;:</translation>
    </message>
    <message>
        <source>Replace your presets of these names, keep both (the imported ones are numbered), or skip the imported ones? Built-in presets are never replaced.</source>
        <translation>Remplacer vos préréglages de ces noms, conserver les deux (les préréglages importés sont numérotés) ou ignorer les préréglages importés&#xa0;? Les préréglages intégrés ne sont jamais remplacés.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Conserver les deux</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Export all user presets…</source>
        <translation>Exporter tous les préréglages personnalisés…</translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation>Exporter le préréglage</translation>
    </message>
    <message>
        <source>There are no user presets to export.</source>
        <translation>Il n&apos;y a aucun préréglage personnalisé à exporter.</translation>
    </message>
    <message>
        <source>Export All User Presets</source>
        <translation>Exporter tous les préréglages personnalisés</translation>
    </message>
    <message>
        <source>User presets</source>
        <translation>Préréglages personnalisés</translation>
    </message>
    <message>
        <source>Import Presets</source>
        <translation>Importer des préréglages</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>The settings of this preset contradict each other.</source>
        <translation>Les paramètres de ce préréglage se contredisent.</translation>
    </message>
    <message>
        <source>%1 (modified)</source>
        <translation>%1 (modifié)</translation>
    </message>
    <message>
        <source>Built-in presets</source>
        <translation>Préréglages intégrés</translation>
    </message>
    <message>
        <source>My presets</source>
        <translation>Mes préréglages</translation>
    </message>
    <message>
        <source>Type to filter</source>
        <translation>Tapez pour filtrer</translation>
    </message>
    <message>
        <source>The container format &apos;%1&apos; of this preset is not available: this program does not know it.</source>
        <translation>Le format de conteneur «&#xa0;%1&#xa0;» de ce préréglage n&apos;est pas disponible&#xa0;: ce programme ne le connaît pas.</translation>
    </message>
    <message>
        <source>The codec &apos;%1&apos; of this preset is not available: no encoder for it is installed.</source>
        <translation>Le codec «&#xa0;%1&#xa0;» de ce préréglage n&apos;est pas disponible&#xa0;: aucun encodeur n&apos;est installé pour lui.</translation>
    </message>
    <message>
        <source>This preset cannot be used or saved here.</source>
        <translation>Ce préréglage ne peut être ni utilisé ni enregistré ici.</translation>
    </message>
    <message>
        <source>Choose a codec that is available to use or save this preset.</source>
        <translation>Choisissez un codec disponible pour utiliser ou enregistrer ce préréglage.</translation>
    </message>
    <message numerus="yes">
        <source>… and %Ln more</source>
        <translation>
            <numerusform>… et %Ln autre</numerusform>
            <numerusform>… et %Ln autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file &apos;%1&apos; holds %Ln presets, more than one import takes: only the first %L2 were imported.</source>
        <translation>
            <numerusform>Le fichier «&#xa0;%1&#xa0;» contient %Ln préréglage, plus qu&apos;une importation n&apos;en accepte&#xa0;: seuls les %L2 premiers ont été importés.</numerusform>
            <numerusform>Le fichier «&#xa0;%1&#xa0;» contient %Ln préréglages, plus qu&apos;une importation n&apos;en accepte&#xa0;: seuls les %L2 premiers ont été importés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Supprimer…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Delete the preset &apos;%1&apos;?</source>
        <translation>Supprimer le préréglage «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Renommer le préréglage</translation>
    </message>
    <message>
        <source>Enter a new name for the preset:</source>
        <translation>Saisissez un nouveau nom pour le préréglage&#xa0;:</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be renamed.
%2</source>
        <translation>Le préréglage «&#xa0;%1&#xa0;» n’a pas pu être renommé.
%2</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (copie)</translation>
    </message>
    <message>
        <source>%1 (copy %2)</source>
        <translation>%1 (copie %2)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Revert to the saved preset</source>
        <translation>Revenir au préréglage enregistré</translation>
    </message>
    <message>
        <source>Custom * — %1</source>
        <translation>Personnalisé * — %1</translation>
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
    <name>PresetSummary</name>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbit/s</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>quality %1</source>
        <translation>qualité %1</translation>
    </message>
    <message>
        <source>video</source>
        <translation>vidéo</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>half size</source>
        <translation>demi-taille</translation>
    </message>
    <message>
        <source>quarter size</source>
        <translation>quart de taille</translation>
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
        <translation>≈ %1 Mo par minute</translation>
    </message>
    <message>
        <source>size depends on the content</source>
        <translation>la taille dépend du contenu</translation>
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
        <translation>Ce n&apos;est pas un fichier de préréglages, ou il est endommagé.</translation>
    </message>
    <message>
        <source>This preset was made by a newer version (%1) of the program.</source>
        <translation>Ce préréglage a été créé par une version plus récente (%1) du programme.</translation>
    </message>
    <message>
        <source>A preset in it has no name.</source>
        <translation>Un de ses préréglages n&apos;a pas de nom.</translation>
    </message>
    <message>
        <source>A preset in it holds settings that are not a preset&apos;s.</source>
        <translation>Un de ses préréglages contient des paramètres qui ne sont pas ceux d&apos;un préréglage.</translation>
    </message>
    <message>
        <source>It is not a text file.</source>
        <translation>Ce n&apos;est pas un fichier texte.</translation>
    </message>
    <message>
        <source>It holds text that is not valid UTF-8.</source>
        <translation>Il contient du texte qui n&apos;est pas de l&apos;UTF-8 valide.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; was not imported.
%2</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;a pas été importé.
%2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The presets could not be exported to &apos;%1&apos;.
%2</source>
        <translation>Impossible d&apos;exporter les préréglages vers «&#xa0;%1&#xa0;».
%2</translation>
    </message>
    <message>
        <source>A preset holds text that cannot be written.</source>
        <translation>Un préréglage contient du texte qui ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>It holds no presets.</source>
        <translation>Il ne contient aucun préréglage.</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be stored, and the presets after it were not imported.
%2</source>
        <translation>Impossible d&apos;enregistrer le préréglage «&#xa0;%1&#xa0;»&#xa0;; les préréglages suivants n&apos;ont pas été importés.
%2</translation>
    </message>
    <message>
        <source>Presets (*%1)</source>
        <translation>Préréglages (*%1)</translation>
    </message>
    <message>
        <source>Presets (*%1);;All files (*)</source>
        <translation>Préréglages (*%1);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Its folder does not exist.</source>
        <translation>Son dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>It does not exist.</source>
        <translation>Il n&apos;existe pas.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>C&apos;est un dossier.</translation>
    </message>
    <message numerus="yes">
        <source>A preset in it has a name longer than %Ln characters.</source>
        <translation>
            <numerusform>Un de ses préréglages a un nom de plus de %Ln caractère.</numerusform>
            <numerusform>Un de ses préréglages a un nom de plus de %Ln caractères.</numerusform>
        </translation>
    </message>
    <message>
        <source>A preset in it is larger than %L1 MB.</source>
        <translation>Un de ses préréglages dépasse %L1 Mo.</translation>
    </message>
    <message>
        <source>It is larger than %L1 MB.</source>
        <translation>Il dépasse %L1 Mo.</translation>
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
    <message>
        <source>A change to the width changes the height with it, and the other way round, keeping the proportions</source>
        <translation>Modifier la largeur modifie aussi la hauteur, et inversement, pour conserver les proportions</translation>
    </message>
    <message>
        <source>Source picture</source>
        <translation>Image source</translation>
    </message>
    <message>
        <source>Result picture</source>
        <translation>Image résultante</translation>
    </message>
</context>
</TS>
