<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>BitrateSelectionWidget</name>
    <message>
        <source>Bitrate type</source>
        <translation>ビットレートモード</translation>
    </message>
    <message>
        <source>Bitrate (kbps)</source>
        <translation>ビットレート (kbps)</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>品質:</translation>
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
        <translation>コーデック</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If possible, the input audio stream is transferred into the output file without re-encoding. Otherwise, it is converted into the default codec for the selected format. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;可能な場合、入力の音声ストリームを再エンコードせずに出力ファイルへコピーします。できない場合は、選択した形式の既定のコーデックに変換します。 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>helpButton</source>
        <translation>helpButton</translation>
    </message>
    <message>
        <source>Codec information</source>
        <translation>コーデック情報</translation>
    </message>
    <message>
        <source>If possible, the input audio stream is transferred into the output file without re-encoding. Otherwise, it is converted into the default codec for the selected format.</source>
        <translation>可能な場合、入力の音声ストリームを再エンコードせずに出力ファイルへコピーします。できない場合は、選択した形式の既定のコーデックに変換します。</translation>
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
        <translation>フォント</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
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
        <translation>キャプションのテキスト</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
</context>
<context>
    <name>EffectSetupWidget</name>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
</context>
<context>
    <name>Orvex::Gui::BitrateSelectionWidget</name>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
</context>
<context>
    <name>Orvex::Gui::CodecSelectionDialog</name>
    <message>
        <source>%1 (not available)</source>
        <translation>%1（利用不可）</translation>
    </message>
    <message>
        <source>No encoder for this codec is installed.</source>
        <translation>このコーデックのエンコーダーがインストールされていません。</translation>
    </message>
</context>
<context>
    <name>Orvex::Gui::SettingsWidgetFormatDvd</name>
    <message>
        <source>16:9 HDTV</source>
        <translation>16:9 ハイビジョン</translation>
    </message>
    <message>
        <source>4:3 Standard TV</source>
        <translation>4:3 標準テレビ</translation>
    </message>
</context>
<context>
    <name>Orvex::Gui::SettingsWidgetVideoResize</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scales the original video to fit the specified dimensions while maintaining the aspect ratio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;アスペクト比を保ったまま、元の動画を指定したサイズに合わせて拡大縮小します。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Allows you to set a maximum frame size: input files with frame sizes exceeding the maximum are scaled down, while videos with smaller frame sizes remain unchanged.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;フレームサイズの上限を設定します。上限を超える入力ファイルは縮小され、それより小さい動画はそのままです。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PresetDialog</name>
    <message>
        <source>Preset:</source>
        <translation>プリセット:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>rejectButton</source>
        <translation>rejectButton</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>映像</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Show Advanced</source>
        <translation>詳細設定を表示</translation>
    </message>
    <message>
        <source>activeBorderButton</source>
        <translation>activeBorderButton</translation>
    </message>
    <message>
        <source>Initial preset data:</source>
        <translation>プリセットの元のデータ:</translation>
    </message>
    <message>
        <source>Current preset data:</source>
        <translation>プリセットの現在のデータ:</translation>
    </message>
    <message>
        <source>Invalid preset settings: %1</source>
        <translation>プリセットの設定が無効です: %1</translation>
    </message>
    <message>
        <source>%1 Settings</source>
        <translation>%1 の設定</translation>
    </message>
    <message>
        <source>Hide Advanced</source>
        <translation>詳細設定を隠す</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be saved.
%2</source>
        <translation>プリセット「%1」を保存できませんでした。
%2</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be deleted.
%2</source>
        <translation>プリセット「%1」を削除できませんでした。
%2</translation>
    </message>
    <message>
        <source>Copy preset name</source>
        <translation>プリセット名をコピー</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Presets you are importing have the names of presets you already have:</source>
        <translation>インポートするプリセットに、既存のプリセットと同じ名前のものがあります:</translation>
    </message>
    <message>
        <source>Replace your presets of these names, keep both (the imported ones are numbered), or skip the imported ones? Built-in presets are never replaced.</source>
        <translation>これらの名前の既存のプリセットを置き換えますか、両方残しますか (インポートしたものには番号が付きます)、それともインポートしたものをスキップしますか? 組み込みのプリセットが置き換えられることはありません。</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>両方残す</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>エクスポート…</translation>
    </message>
    <message>
        <source>Export all user presets…</source>
        <translation>すべてのカスタムプリセットをエクスポート…</translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation>プリセットのエクスポート</translation>
    </message>
    <message>
        <source>There are no user presets to export.</source>
        <translation>エクスポートするカスタムプリセットがありません。</translation>
    </message>
    <message>
        <source>Export All User Presets</source>
        <translation>すべてのカスタムプリセットのエクスポート</translation>
    </message>
    <message>
        <source>User presets</source>
        <translation>カスタムプリセット</translation>
    </message>
    <message>
        <source>Import Presets</source>
        <translation>プリセットのインポート</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>インポート…</translation>
    </message>
    <message>
        <source>The settings of this preset contradict each other.</source>
        <translation>このプリセットの設定は互いに矛盾しています。</translation>
    </message>
    <message>
        <source>%1 (modified)</source>
        <translation>%1 (変更済み)</translation>
    </message>
    <message>
        <source>Built-in presets</source>
        <translation>組み込みプリセット</translation>
    </message>
    <message>
        <source>My presets</source>
        <translation>マイプリセット</translation>
    </message>
    <message>
        <source>Type to filter</source>
        <translation>入力して絞り込み</translation>
    </message>
    <message>
        <source>The container format &apos;%1&apos; of this preset is not available: this program does not know it.</source>
        <translation>このプリセットのコンテナー形式「%1」は利用できません: このプログラムはこの形式を認識していません。</translation>
    </message>
    <message>
        <source>The codec &apos;%1&apos; of this preset is not available: no encoder for it is installed.</source>
        <translation>このプリセットのコーデック「%1」は利用できません: エンコーダーがインストールされていません。</translation>
    </message>
    <message>
        <source>This preset cannot be used or saved here.</source>
        <translation>このプリセットはここでは使用も保存もできません。</translation>
    </message>
    <message>
        <source>Choose a codec that is available to use or save this preset.</source>
        <translation>このプリセットを使用または保存するには、利用できるコーデックを選んでください。</translation>
    </message>
    <message numerus="yes">
        <source>… and %Ln more</source>
        <translation>
            <numerusform>… ほか %Ln 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file &apos;%1&apos; holds %Ln presets, more than one import takes: only the first %L2 were imported.</source>
        <translation>
            <numerusform>ファイル「%1」には %Ln 個のプリセットがあり、1 回でインポートできる数を超えています。最初の %L2 個だけをインポートしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>削除…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>名前の変更…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Delete the preset &apos;%1&apos;?</source>
        <translation>プリセット「%1」を削除しますか?</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>プリセットの名前を変更</translation>
    </message>
    <message>
        <source>Enter a new name for the preset:</source>
        <translation>プリセットの新しい名前を入力してください:</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be renamed.
%2</source>
        <translation>プリセット「%1」の名前を変更できませんでした。
%2</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (コピー)</translation>
    </message>
    <message>
        <source>%1 (copy %2)</source>
        <translation>%1 (コピー %2)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Revert to the saved preset</source>
        <translation>保存済みのプリセットに戻す</translation>
    </message>
    <message>
        <source>Custom * — %1</source>
        <translation>カスタム * — %1</translation>
    </message>
</context>
<context>
    <name>PresetNameDialog</name>
    <message>
        <source>Save Preset As</source>
        <translation>プリセットに名前を付けて保存</translation>
    </message>
    <message>
        <source>Enter a name for the new custom preset:</source>
        <translation>新しいカスタムプリセットの名前:</translation>
    </message>
    <message>
        <source>Preset &apos;%1&apos; can&apos;t be modified. Try another preset name.</source>
        <translation>プリセット「%1」は変更できません。別の名前を指定してください。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; preset already exists!
Rewrite this preset?</source>
        <translation>プリセット「%1」は既に存在します。
上書きしますか?</translation>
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
        <translation>品質 %1</translation>
    </message>
    <message>
        <source>video</source>
        <translation>映像</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>half size</source>
        <translation>半分のサイズ</translation>
    </message>
    <message>
        <source>quarter size</source>
        <translation>4分の1のサイズ</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>≈ %1 MB per minute</source>
        <translation>1 分あたり約 %1 MB</translation>
    </message>
    <message>
        <source>size depends on the content</source>
        <translation>サイズは内容によって異なります</translation>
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
        <translation>プリセットファイルではないか、破損しています。</translation>
    </message>
    <message>
        <source>This preset was made by a newer version (%1) of the program.</source>
        <translation>このプリセットは新しいバージョン (%1) のプログラムで作成されました。</translation>
    </message>
    <message>
        <source>A preset in it has no name.</source>
        <translation>名前のないプリセットが含まれています。</translation>
    </message>
    <message>
        <source>A preset in it holds settings that are not a preset&apos;s.</source>
        <translation>プリセットの設定ではない内容を持つプリセットが含まれています。</translation>
    </message>
    <message>
        <source>It is not a text file.</source>
        <translation>テキストファイルではありません。</translation>
    </message>
    <message>
        <source>It holds text that is not valid UTF-8.</source>
        <translation>正しい UTF-8 ではないテキストが含まれています。</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; was not imported.
%2</source>
        <translation>ファイル「%1」はインポートされませんでした。
%2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The presets could not be exported to &apos;%1&apos;.
%2</source>
        <translation>プリセットを「%1」にエクスポートできませんでした。
%2</translation>
    </message>
    <message>
        <source>A preset holds text that cannot be written.</source>
        <translation>書き込めないテキストを含むプリセットがあります。</translation>
    </message>
    <message>
        <source>It holds no presets.</source>
        <translation>プリセットが含まれていません。</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be stored, and the presets after it were not imported.
%2</source>
        <translation>プリセット「%1」を保存できなかったため、それ以降のプリセットはインポートされませんでした。
%2</translation>
    </message>
    <message>
        <source>Presets (*%1)</source>
        <translation>プリセット (*%1)</translation>
    </message>
    <message>
        <source>Presets (*%1);;All files (*)</source>
        <translation>プリセット (*%1);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Its folder does not exist.</source>
        <translation>フォルダーが存在しません。</translation>
    </message>
    <message>
        <source>It does not exist.</source>
        <translation>存在しません。</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>フォルダーです。</translation>
    </message>
    <message numerus="yes">
        <source>A preset in it has a name longer than %Ln characters.</source>
        <translation>
            <numerusform>名前が %Ln 文字を超えるプリセットが含まれています。</numerusform>
        </translation>
    </message>
    <message>
        <source>A preset in it is larger than %L1 MB.</source>
        <translation>%L1 MB を超えるプリセットが含まれています。</translation>
    </message>
    <message>
        <source>It is larger than %L1 MB.</source>
        <translation>%L1 MB を超えています。</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetAudioResample</name>
    <message>
        <source>Sample rate</source>
        <translation>サンプリングレート</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Same as input</source>
        <translation>入力と同じ</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetFormatDvd</name>
    <message>
        <source>TV Standard</source>
        <translation>テレビ方式</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>アスペクト比</translation>
    </message>
    <message>
        <source>DVD type</source>
        <translation>DVD の種類</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetFormatMp4</name>
    <message>
        <source>Progressive download</source>
        <translation>プログレッシブダウンロード</translation>
    </message>
    <message>
        <source>Sony PlayStation Portable mode</source>
        <translation>Sony PlayStation Portable モード</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoCodecMpeg4</name>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoCodecX264</name>
    <message>
        <source>Encoding type</source>
        <translation>エンコード方式</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Speed / Quality</source>
        <translation>速度 / 品質</translation>
    </message>
    <message>
        <source>Tune</source>
        <translation>チューニング</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoCodecX265</name>
    <message>
        <source>Speed / Quality</source>
        <translation>速度 / 品質</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoResample</name>
    <message>
        <source>Frame rate</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>Same as input</source>
        <translation>入力と同じ</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoResize</name>
    <message>
        <source>Frame size</source>
        <translation>フレームサイズ</translation>
    </message>
    <message>
        <source>helpButton</source>
        <translation>helpButton</translation>
    </message>
    <message>
        <source>Resize quality</source>
        <translation>リサイズの品質</translation>
    </message>
    <message>
        <source>Width (px)</source>
        <translation>幅 (px)</translation>
    </message>
    <message>
        <source>Height (px)</source>
        <translation>高さ (px)</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Scale proportionally</source>
        <translation>縦横比を保つ</translation>
    </message>
    <message>
        <source>Resize method</source>
        <translation>リサイズ方法</translation>
    </message>
    <message>
        <source>Same as input</source>
        <translation>入力と同じ</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>カスタム...</translation>
    </message>
    <message>
        <source>Smart fit...</source>
        <translation>スマートフィット...</translation>
    </message>
    <message>
        <source>Up to size...</source>
        <translation>最大サイズ...</translation>
    </message>
    <message>
        <source>1/2 of original size</source>
        <translation>元のサイズの 1/2</translation>
    </message>
    <message>
        <source>1/4 of original size</source>
        <translation>元のサイズの 1/4</translation>
    </message>
    <message>
        <source>Frame size help</source>
        <translation>フレームサイズのヘルプ</translation>
    </message>
    <message>
        <source>A change to the width changes the height with it, and the other way round, keeping the proportions</source>
        <translation>幅を変えると高さも変わり、その逆も同様で、縦横比が保たれます</translation>
    </message>
    <message>
        <source>Source picture</source>
        <translation>元の画像</translation>
    </message>
    <message>
        <source>Result picture</source>
        <translation>結果の画像</translation>
    </message>
</context>
</TS>
