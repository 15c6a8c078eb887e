// Gallery page of the platform's small widgets as the forms use them.
#include "Gallery.h"

#include "AdvancedComboBox.h"
#include "RColorPicker.h"
#include "WidgetHelpers.h"
#include "framework/ScreenReader.h"

#include <QFormLayout>
#include <QWidget>

namespace {

GALLERY_PAGE("platform-widgets", "colour picker (captions colour) and combo box of the settings forms",
             [](std::shared_ptr<void>&) -> QWidget* {
                 auto* page = new QWidget;
                 auto* layout = new QFormLayout(page);
                 auto* picker = new Orvex::Gui::RColorPicker(page);
                 // As the captions form sets it up.
                 picker->setText("p");
                 picker->setMaximumSize(50, 40);
                 picker->setIconSize(QSize(10, 10));
                 picker->setStyleSheet("text-align: left;\npadding-left:10;\npadding-top:4;\npadding-bottom:4;");
                 picker->SetColor(QColor(230, 40, 40));
                 layout->addRow("Colour", picker);
                 auto* box = new Orvex::Gui::AdvancedComboBox(page);
                 // 173 px, wider where an entry needs it ("Windows Media Audio 2" at 10 pt).
                 box->setMinimumWidth(173);
                 box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
                 box->addItems({"Windows Media Audio 2", "AAC", "MP3"});
                 Orvex::GUI::FixComboBox(box);
                 Orvex::GUI::RoundWidgetCorners(box);
                 layout->addRow("Codec", box);
                 // As every form of the library names its controls.
                 Orvex::Gui::NameControlsAfterLabels(page);
                 page->resize(300, 90);
                 return page;
             });

} // namespace
