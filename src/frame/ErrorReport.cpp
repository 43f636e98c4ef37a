/*
 * The error-report screen, kept as one static instance. On load it fills six value labels with the
 * failing application, module, form, error number, description and the current time, and it puts
 * the mailing instructions in Label5. Copy to Clipboard asks for a typed description first, then
 * empties the clipboard and copies a picture of the screen. The second copy button is shown only
 * when the command line contains "Error". It blanks the values, hides itself, copies the picture
 * and closes the screen.
 */
#include "frame/ErrorReport.h"

#include "frame/ProgramState.h"
#include "platform/Clock.h"
#include "platform/Host.h"
#include "runtime/Text.h"

namespace qv {

namespace {
const char kSupportAddress[] = "support@quorvane.example";
// The count of Label2 entries that onLoad fills, and the size of its values array; the two must
// stay equal.
constexpr int kValueLabels = 6;
}  // namespace

F8_ErrLog& errorReportScreen() {
  static F8_ErrLog w;
  return w;
}

QString F8_ErrLog::instructions() {
  return QStringList{
      QStringLiteral("AN ERROR HAS OCCURRED."),
      QStringLiteral("  1) Describe what you were doing just before the error occurred."),
      QStringLiteral("  2) Press the [Copy to Clipboard && Exit] button to copy this form to the clipboard."),
      QStringLiteral("  3) Open your EMail application."),
      QStringLiteral("  4) Address a new EMail to ") + QLatin1String(kSupportAddress),
      QStringLiteral("  5) Paste (press CTRL V) to copy the error information into the email message."),
      QStringLiteral("  6) EMail the Error Report"),
  }.join(QStringLiteral("\r\n"));
}

void F8_ErrLog::onLoad() {
  ctl(QStringLiteral("cmdClearAndCopyForDocument"))
      .setVisible(state().CommandLine.contains(QLatin1String("Error"), Qt::CaseInsensitive));
  setCaption(QStringLiteral("Error in ") + F8_App);
  const QString values[kValueLabels] = {
      F8_App, F8_Module, F8_Form, F8_ErrNo, F8_ErrDesc,
      QLocale(QLocale::English, QLocale::UnitedStates).toString(clock::now(), QStringLiteral("M/d/yyyy h:mm:ss AP"))};
  for (int i = 0; i < kValueLabels; ++i) ctl(QStringLiteral("Label2"), i).setCaption(values[i]);
  ctl(QStringLiteral("Label5")).setCaption(instructions());
}

void F8_ErrLog::onKeyPress(Control& c, int& keyAscii) {
  // Keys typed into the description box are passed through uCaseKey, so the typed text is upper
  // case.
  if (c.name() == u"Text1") keyAscii = uCaseKey(keyAscii);
}

void F8_ErrLog::onClick(Control& c) {
  if (c.name() == u"cmdClip") cmdClip_Click();
  else if (c.name() == u"cmdExit") unload();
  else if (c.name() == u"cmdClearAndCopyForDocument") cmdClearAndCopyForDocument_Click();
}

void F8_ErrLog::cmdClip_Click() {
  Control& description = ctl(QStringLiteral("Text1"));
  // With no description, the screen warns, puts the focus back in the box and copies nothing.
  if (description.text().isEmpty()) {
    host().standardMessage(StandardIcon::Warning, QStringLiteral("Provide Description"),
                           QStringLiteral("Please describe what you were doing just before the error."),
                           {QStringLiteral("OK")});
    setFocus(description);
    return;
  }
  host().setClipboardText(QString());
  host().copyScreenPicture(*this);
  clock::pause(500);
}

void F8_ErrLog::cmdClearAndCopyForDocument_Click() {
  for (Control* label : array(QStringLiteral("Label2"))) label->setCaption(QString());
  ctl(QStringLiteral("cmdClearAndCopyForDocument")).setVisible(false);
  // Pending events are run first, so that the blanked labels and the hidden button are painted
  // before the picture is taken.
  host().processEvents();
  host().copyScreenPicture(*this);
  unload();
}

}  // namespace qv
