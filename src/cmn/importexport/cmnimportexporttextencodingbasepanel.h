#pragma once

#include "cmnimportexportchoicepanel.h"

class CCmnAutomaticOrCustomTextEncoding;
class CCmnCheckBox;
class CCmnComboBox;

// Which text wizard a page serves.
enum ECmnImportExportPageFlag : qint32 {
    CmnImportExportPageImport = 0x01,
    CmnImportExportPageExport = 0x02,
};

// The character set, line endings and byte-order mark of a text file, deduced or
// customised: the controls shared by the import and export wizards' "Character
// Encoding" pages, over the wizard's encoding choice.
class CCmnImportExportTextEncodingBasePanel : public CCmnImportExportChoicePanel
{
    Q_OBJECT
public:
    // Builds the controls under the help page and explanation given.
    CCmnImportExportTextEncodingBasePanel(qint32 pageFlags, CCmnAutomaticOrCustomTextEncoding *choice,
                                          const QString &helpPage, const QString &explanation,
                                          QBoxLayout *mainLayout, QObject *parent = nullptr);

    // Moves the custom (or, loading only, the deduced) encoding. A codec or line
    // ending no item offers (from a parameter file, say) gets an item of its own, so
    // that it shows and comes back unchanged.
    bool ExchangeEncoding(CCmnDataExchange *context, bool showCustom);

    CCmnComboBox *CodecComboBox() const { return m_CodecComboBox; }
    CCmnComboBox *LineEndingComboBox() const { return m_LineEndingComboBox; }
    CCmnCheckBox *ByteOrderMarkCheckBox() const { return m_ByteOrderMarkCheckBox; }

    // The mark's box only where the chosen codec has a mark.
    void EnableCustomWidgets(bool on) override;

protected:
    bool ExchangeChoice(CCmnDataExchange *context, bool showCustom) override;

    CCmnAutomaticOrCustomTextEncoding *m_Choice;

private Q_SLOTS:
    void Slot_currentIndexChanged_Codec(int index);
    void Slot_toggled_ByteOrderMark(bool checked);

private:
    // Whether the codec shown has a mark to write or skip ("LOCALE" has none,
    // even where the system writes UTF-8: "UTF-8" is the entry that has one).
    bool CodecHasByteOrderMark() const;
    // The box says what happens to the file: ticked only where a mark is written
    // or skipped, whatever the flag kept for another codec.
    void ShowByteOrderMark();

    CCmnComboBox *m_CodecComboBox;
    CCmnComboBox *m_LineEndingComboBox;
    CCmnCheckBox *m_ByteOrderMarkCheckBox;
    // The flag of the encoding shown. A codec without a mark leaves it as it was
    // given, so that a stored choice comes back unchanged and a codec with a mark
    // picked later shows it.
    quint8 m_ByteOrderMarkFlag = 1;
};
