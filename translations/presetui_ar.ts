<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>BitrateSelectionWidget</name>
    <message>
        <source>Bitrate type</source>
        <translation>نمط معدل البت</translation>
    </message>
    <message>
        <source>Bitrate (kbps)</source>
        <translation>معدل البت (كيلوبت/ث)</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>الجودة:</translation>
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
        <translation>برنامج الترميز</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If possible, the input audio stream is transferred into the output file without re-encoding. Otherwise, it is converted into the default codec for the selected format. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;يُنسخ مسار الصوت من المصدر إلى ملف الإخراج دون إعادة ترميز إن أمكن، وإلا فيُحوَّل إلى برنامج الترميز الافتراضي للتنسيق المختار. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>helpButton</source>
        <translation>helpButton</translation>
    </message>
    <message>
        <source>Codec information</source>
        <translation>معلومات برنامج الترميز</translation>
    </message>
    <message>
        <source>If possible, the input audio stream is transferred into the output file without re-encoding. Otherwise, it is converted into the default codec for the selected format.</source>
        <translation>يُنسخ مسار الصوت من المصدر إلى ملف الإخراج دون إعادة ترميز إن أمكن، وإلا فيُحوَّل إلى برنامج الترميز الافتراضي للتنسيق المختار.</translation>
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
        <translation>الخط</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>الشفافية</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>%</source>
        <translation>٪</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>Caption text</source>
        <translation>نص التعليق</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
</context>
<context>
    <name>EffectSetupWidget</name>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
</context>
<context>
    <name>Orvex::Gui::BitrateSelectionWidget</name>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>High</source>
        <translation>عالية</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسطة</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفضة</translation>
    </message>
</context>
<context>
    <name>Orvex::Gui::CodecSelectionDialog</name>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (غير متاح)</translation>
    </message>
    <message>
        <source>No encoder for this codec is installed.</source>
        <translation>لا يوجد مُرمِّز مثبَّت لبرنامج الترميز هذا.</translation>
    </message>
</context>
<context>
    <name>Orvex::Gui::SettingsWidgetFormatDvd</name>
    <message>
        <source>16:9 HDTV</source>
        <translation>تلفاز عالي الدقة 16:9</translation>
    </message>
    <message>
        <source>4:3 Standard TV</source>
        <translation>تلفاز قياسي 4:3</translation>
    </message>
</context>
<context>
    <name>Orvex::Gui::SettingsWidgetVideoResize</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scales the original video to fit the specified dimensions while maintaining the aspect ratio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;يغيّر حجم الفيديو الأصلي ليلائم الأبعاد المحددة مع الحفاظ على نسبة العرض إلى الارتفاع.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Allows you to set a maximum frame size: input files with frame sizes exceeding the maximum are scaled down, while videos with smaller frame sizes remain unchanged.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;يتيح تحديد حجم أقصى للإطار: تُصغَّر ملفات المصدر التي تتجاوزه، وتبقى مقاطع الفيديو الأصغر دون تغيير.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PresetDialog</name>
    <message>
        <source>Preset:</source>
        <translation>الإعداد المسبق:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>rejectButton</source>
        <translation>rejectButton</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>الفيديو</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Show Advanced</source>
        <translation>إظهار الخيارات المتقدمة</translation>
    </message>
    <message>
        <source>activeBorderButton</source>
        <translation>activeBorderButton</translation>
    </message>
    <message>
        <source>Initial preset data:</source>
        <translation>البيانات الأولية للإعداد المسبق:</translation>
    </message>
    <message>
        <source>Current preset data:</source>
        <translation>البيانات الحالية للإعداد المسبق:</translation>
    </message>
    <message>
        <source>Invalid preset settings: %1</source>
        <translation>إعدادات غير صالحة في الإعداد المسبق: %1</translation>
    </message>
    <message>
        <source>%1 Settings</source>
        <translation>إعدادات %1</translation>
    </message>
    <message>
        <source>Hide Advanced</source>
        <translation>إخفاء الخيارات المتقدمة</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be saved.
%2</source>
        <translation>تعذّر حفظ الإعداد المسبق «%1».
%2</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be deleted.
%2</source>
        <translation>تعذّر حذف الإعداد المسبق «%1».
%2</translation>
    </message>
    <message>
        <source>Copy preset name</source>
        <translation>نسخ اسم الإعداد المسبق</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>الإعدادات المتقدمة</translation>
    </message>
    <message>
        <source>Presets you are importing have the names of presets you already have:</source>
        <translation>تحمل إعدادات مسبقة تستوردها أسماء إعدادات مسبقة لديك بالفعل:</translation>
    </message>
    <message>
        <source>Replace your presets of these names, keep both (the imported ones are numbered), or skip the imported ones? Built-in presets are never replaced.</source>
        <translation>هل تريد استبدال إعداداتك المسبقة التي تحمل هذه الأسماء، أم الاحتفاظ بالاثنين (تُرقَّم المستوردة)، أم تخطي المستوردة؟ لا تُستبدل الإعدادات المسبقة المضمّنة أبدًا.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>الاحتفاظ بالاثنين</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطٍّ</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>تصدير…</translation>
    </message>
    <message>
        <source>Export all user presets…</source>
        <translation>تصدير كل الإعدادات المسبقة المخصصة…</translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation>تصدير الإعداد المسبق</translation>
    </message>
    <message>
        <source>There are no user presets to export.</source>
        <translation>لا توجد إعدادات مسبقة مخصصة للتصدير.</translation>
    </message>
    <message>
        <source>Export All User Presets</source>
        <translation>تصدير كل الإعدادات المسبقة المخصصة</translation>
    </message>
    <message>
        <source>User presets</source>
        <translation>الإعدادات المسبقة المخصصة</translation>
    </message>
    <message>
        <source>Import Presets</source>
        <translation>استيراد إعدادات مسبقة</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>استيراد…</translation>
    </message>
    <message>
        <source>The settings of this preset contradict each other.</source>
        <translation>إعدادات هذا الإعداد المسبق متعارضة فيما بينها.</translation>
    </message>
    <message>
        <source>%1 (modified)</source>
        <translation>%1 (معدّل)</translation>
    </message>
    <message>
        <source>Built-in presets</source>
        <translation>الإعدادات المسبقة المضمّنة</translation>
    </message>
    <message>
        <source>My presets</source>
        <translation>إعداداتي المسبقة</translation>
    </message>
    <message>
        <source>Type to filter</source>
        <translation>اكتب للتصفية</translation>
    </message>
    <message>
        <source>The container format &apos;%1&apos; of this preset is not available: this program does not know it.</source>
        <translation>تنسيق الحاوية «%1» لهذا الإعداد المسبق غير متاح: هذا البرنامج لا يعرفه.</translation>
    </message>
    <message>
        <source>The codec &apos;%1&apos; of this preset is not available: no encoder for it is installed.</source>
        <translation>برنامج الترميز «%1» لهذا الإعداد المسبق غير متاح: لا يوجد مُرمِّز مثبَّت له.</translation>
    </message>
    <message>
        <source>This preset cannot be used or saved here.</source>
        <translation>لا يمكن استخدام هذا الإعداد المسبق أو حفظه هنا.</translation>
    </message>
    <message>
        <source>Choose a codec that is available to use or save this preset.</source>
        <translation>اختر برنامج ترميز متاحًا لاستخدام هذا الإعداد المسبق أو حفظه.</translation>
    </message>
    <message numerus="yes">
        <source>… and %Ln more</source>
        <translation>
            <numerusform>… و%Ln غيرها</numerusform>
            <numerusform>… و%Ln غيرها</numerusform>
            <numerusform>… و%Ln غيرها</numerusform>
            <numerusform>… و%Ln غيرها</numerusform>
            <numerusform>… و%Ln غيرها</numerusform>
            <numerusform>… و%Ln غيرها</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file &apos;%1&apos; holds %Ln presets, more than one import takes: only the first %L2 were imported.</source>
        <translation>
            <numerusform>يحتوي الملف «%1» على %Ln إعداد مسبق، أكثر مما يقبله استيراد واحد: استُورد أول %L2 منها فقط.</numerusform>
            <numerusform>يحتوي الملف «%1» على %Ln إعداد مسبق، أكثر مما يقبله استيراد واحد: استُورد أول %L2 منها فقط.</numerusform>
            <numerusform>يحتوي الملف «%1» على %Ln إعدادين مسبقين، أكثر مما يقبله استيراد واحد: استُورد أول %L2 منها فقط.</numerusform>
            <numerusform>يحتوي الملف «%1» على %Ln إعدادات مسبقة، أكثر مما يقبله استيراد واحد: استُورد أول %L2 منها فقط.</numerusform>
            <numerusform>يحتوي الملف «%1» على %Ln إعدادًا مسبقًا، أكثر مما يقبله استيراد واحد: استُورد أول %L2 منها فقط.</numerusform>
            <numerusform>يحتوي الملف «%1» على %Ln إعداد مسبق، أكثر مما يقبله استيراد واحد: استُورد أول %L2 منها فقط.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>حذف…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>إعادة تسمية…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>Delete the preset &apos;%1&apos;?</source>
        <translation>هل تريد حذف الإعداد المسبق «%1»؟</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>إعادة تسمية الإعداد المسبق</translation>
    </message>
    <message>
        <source>Enter a new name for the preset:</source>
        <translation>أدخل اسمًا جديدًا للإعداد المسبق:</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be renamed.
%2</source>
        <translation>تعذّرت إعادة تسمية الإعداد المسبق «%1».
%2</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (نسخة)</translation>
    </message>
    <message>
        <source>%1 (copy %2)</source>
        <translation>%1 (نسخة %2)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Revert to the saved preset</source>
        <translation>العودة إلى الإعداد المسبق المحفوظ</translation>
    </message>
    <message>
        <source>Custom * — %1</source>
        <translation>مخصص * — %1</translation>
    </message>
</context>
<context>
    <name>PresetNameDialog</name>
    <message>
        <source>Save Preset As</source>
        <translation>حفظ الإعداد المسبق باسم</translation>
    </message>
    <message>
        <source>Enter a name for the new custom preset:</source>
        <translation>اسم الإعداد المسبق المخصص الجديد:</translation>
    </message>
    <message>
        <source>Preset &apos;%1&apos; can&apos;t be modified. Try another preset name.</source>
        <translation>لا يمكن تعديل الإعداد المسبق «%1». اختر اسمًا آخر.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; preset already exists!
Rewrite this preset?</source>
        <translation>الإعداد المسبق «%1» موجود بالفعل.
هل تريد استبداله؟</translation>
    </message>
</context>
<context>
    <name>PresetSummary</name>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 ميغابت/ث</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 كيلوبت/ث</translation>
    </message>
    <message>
        <source>quality %1</source>
        <translation>الجودة %1</translation>
    </message>
    <message>
        <source>video</source>
        <translation>فيديو</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>half size</source>
        <translation>نصف الحجم</translation>
    </message>
    <message>
        <source>quarter size</source>
        <translation>ربع الحجم</translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
    <message>
        <source>audio</source>
        <translation>صوت</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 كيلوهرتز</translation>
    </message>
    <message>
        <source>≈ %1 MB per minute</source>
        <translation>≈ %1 ميغابايت في الدقيقة</translation>
    </message>
    <message>
        <source>size depends on the content</source>
        <translation>الحجم يعتمد على المحتوى</translation>
    </message>
    <message>
        <source> · </source>
        <translation> – </translation>
    </message>
</context>
<context>
    <name>PresetTransfer</name>
    <message>
        <source>It is not a preset file, or it is damaged.</source>
        <translation>ليس ملف إعدادات مسبقة، أو أنه تالف.</translation>
    </message>
    <message>
        <source>This preset was made by a newer version (%1) of the program.</source>
        <translation>أُنشئ هذا الإعداد المسبق بإصدار أحدث (%1) من البرنامج.</translation>
    </message>
    <message>
        <source>A preset in it has no name.</source>
        <translation>أحد الإعدادات المسبقة فيه بلا اسم.</translation>
    </message>
    <message>
        <source>A preset in it holds settings that are not a preset&apos;s.</source>
        <translation>أحد الإعدادات المسبقة فيه يحتوي على إعدادات لا تخص إعدادًا مسبقًا.</translation>
    </message>
    <message>
        <source>It is not a text file.</source>
        <translation>ليس ملفًا نصيًا.</translation>
    </message>
    <message>
        <source>It holds text that is not valid UTF-8.</source>
        <translation>يحتوي على نص ليس UTF-8 صالحًا.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; was not imported.
%2</source>
        <translation>لم يُستورد الملف «%1».
%2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>The presets could not be exported to &apos;%1&apos;.
%2</source>
        <translation>تعذّر تصدير الإعدادات المسبقة إلى «%1».
%2</translation>
    </message>
    <message>
        <source>A preset holds text that cannot be written.</source>
        <translation>يحتوي إعداد مسبق على نص لا يمكن كتابته.</translation>
    </message>
    <message>
        <source>It holds no presets.</source>
        <translation>لا يحتوي على أي إعدادات مسبقة.</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; could not be stored, and the presets after it were not imported.
%2</source>
        <translation>تعذّر تخزين الإعداد المسبق «%1»، ولم تُستورد الإعدادات المسبقة التي تليه.
%2</translation>
    </message>
    <message>
        <source>Presets (*%1)</source>
        <translation>الإعدادات المسبقة (*%1)</translation>
    </message>
    <message>
        <source>Presets (*%1);;All files (*)</source>
        <translation>الإعدادات المسبقة (*%1);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Its folder does not exist.</source>
        <translation>مجلده غير موجود.</translation>
    </message>
    <message>
        <source>It does not exist.</source>
        <translation>غير موجود.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>إنه مجلد.</translation>
    </message>
    <message numerus="yes">
        <source>A preset in it has a name longer than %Ln characters.</source>
        <translation>
            <numerusform>أحد الإعدادات المسبقة فيه اسمه أطول من %Ln حرف.</numerusform>
            <numerusform>أحد الإعدادات المسبقة فيه اسمه أطول من %Ln حرف.</numerusform>
            <numerusform>أحد الإعدادات المسبقة فيه اسمه أطول من %Ln حرفين.</numerusform>
            <numerusform>أحد الإعدادات المسبقة فيه اسمه أطول من %Ln أحرف.</numerusform>
            <numerusform>أحد الإعدادات المسبقة فيه اسمه أطول من %Ln حرفًا.</numerusform>
            <numerusform>أحد الإعدادات المسبقة فيه اسمه أطول من %Ln حرف.</numerusform>
        </translation>
    </message>
    <message>
        <source>A preset in it is larger than %L1 MB.</source>
        <translation>أحد الإعدادات المسبقة فيه أكبر من %L1 ميغابايت.</translation>
    </message>
    <message>
        <source>It is larger than %L1 MB.</source>
        <translation>حجمه أكبر من %L1 ميغابايت.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;لا</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetAudioResample</name>
    <message>
        <source>Sample rate</source>
        <translation>معدل العينات</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>Same as input</source>
        <translation>مثل المصدر</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetFormatDvd</name>
    <message>
        <source>TV Standard</source>
        <translation>نظام البث التلفزيوني</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>نسبة العرض إلى الارتفاع</translation>
    </message>
    <message>
        <source>DVD type</source>
        <translation>نوع DVD</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetFormatMp4</name>
    <message>
        <source>Progressive download</source>
        <translation>التنزيل التدريجي</translation>
    </message>
    <message>
        <source>Sony PlayStation Portable mode</source>
        <translation>نمط Sony PlayStation Portable</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoCodecMpeg4</name>
    <message>
        <source>Profile</source>
        <translation>ملف التعريف</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoCodecX264</name>
    <message>
        <source>Encoding type</source>
        <translation>طريقة الترميز</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>ملف التعريف</translation>
    </message>
    <message>
        <source>Speed / Quality</source>
        <translation>السرعة / الجودة</translation>
    </message>
    <message>
        <source>Tune</source>
        <translation>الضبط</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoCodecX265</name>
    <message>
        <source>Speed / Quality</source>
        <translation>السرعة / الجودة</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoResample</name>
    <message>
        <source>Frame rate</source>
        <translation>معدل الإطارات</translation>
    </message>
    <message>
        <source>Same as input</source>
        <translation>مثل المصدر</translation>
    </message>
</context>
<context>
    <name>SettingsWidgetVideoResize</name>
    <message>
        <source>Frame size</source>
        <translation>حجم الإطار</translation>
    </message>
    <message>
        <source>helpButton</source>
        <translation>helpButton</translation>
    </message>
    <message>
        <source>Resize quality</source>
        <translation>جودة تغيير الحجم</translation>
    </message>
    <message>
        <source>Width (px)</source>
        <translation>العرض (بكسل)</translation>
    </message>
    <message>
        <source>Height (px)</source>
        <translation>الارتفاع (بكسل)</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Scale proportionally</source>
        <translation>تغيير الحجم بالتناسب</translation>
    </message>
    <message>
        <source>Resize method</source>
        <translation>طريقة تغيير الحجم</translation>
    </message>
    <message>
        <source>Same as input</source>
        <translation>مثل المصدر</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>مخصص...</translation>
    </message>
    <message>
        <source>Smart fit...</source>
        <translation>ملاءمة ذكية...</translation>
    </message>
    <message>
        <source>Up to size...</source>
        <translation>حتى حجم معيّن...</translation>
    </message>
    <message>
        <source>1/2 of original size</source>
        <translation>نصف الحجم الأصلي</translation>
    </message>
    <message>
        <source>1/4 of original size</source>
        <translation>ربع الحجم الأصلي</translation>
    </message>
    <message>
        <source>Frame size help</source>
        <translation>مساعدة حول حجم الإطار</translation>
    </message>
    <message>
        <source>A change to the width changes the height with it, and the other way round, keeping the proportions</source>
        <translation>تغيير العرض يغيّر الارتفاع معه، والعكس صحيح، مع الحفاظ على التناسب</translation>
    </message>
    <message>
        <source>Source picture</source>
        <translation>صورة المصدر</translation>
    </message>
    <message>
        <source>Result picture</source>
        <translation>صورة النتيجة</translation>
    </message>
</context>
</TS>
