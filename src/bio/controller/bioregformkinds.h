#pragma once

#include <QSharedPointer>
#include <QString>

class CBioReg;
class CBioRegCoverSheet;
class CBioRegCoverSheetSettings;
class CBioRegCoverSheetStickyState;
class CBioRegPedigree;
class CBioRegPedigreeSettings;
class CBioRegPedigreeStickyState;
class CBioRegThemedForm;
class CBioRegThemedFormWithAncestryPanels;
class CBioRegTrialMating;
class CBioRegTrialMatingSettings;
class CBioRegTrialMatingStickyState;
class CCmnComponentSettings;
class CCmnComponentStickyState;
class CCmnThemedFormSettings;

// The change ids of the remembered subjects, taken from the process-wide
// counter of form change ids on first use.
qint32 BioCoverSheetSubjectChangeId();
qint32 BioPedigreeSubjectChangeId();
qint32 BioAncestorHighlightChangeId();

// What the breeding forms' view knows of its three kinds: the document's
// settings and remembered animals of each, the register, and the form on the
// page with its typed views. It holds data only; the view tells the themed
// view's base what is current and reports changes.
class CBioRegFormKinds
{
public:
    enum EKind { NoKind, CoverSheetKind, PedigreeKind, TrialMatingKind };
    // The kind of a kind name ("COVERSHEET", "PEDIGREE", "TRIALMATING").
    static EKind KindOf(const QString &kind);

    CBioRegFormKinds();
    ~CBioRegFormKinds();
    CBioRegFormKinds(const CBioRegFormKinds &) = delete;
    CBioRegFormKinds &operator=(const CBioRegFormKinds &) = delete;

    // The kind's settings and remembered animals; null for another kind.
    QSharedPointer<CCmnThemedFormSettings> SettingsOf(EKind kind) const;
    QSharedPointer<CCmnComponentStickyState> StickyStateOf(EKind kind) const;
    // A document's stored settings or state replaces the one of its type.
    void ResetSettings();
    void TakeSettings(const QSharedPointer<CCmnComponentSettings> &settings);
    void ResetStickyStates();
    void TakeStickyState(const QSharedPointer<CCmnComponentStickyState> &state);

    // The name of the animal (or the pair) the chart of the kind shows; empty
    // while it shows none.
    QString SubjectName(EKind kind) const;
    // Placeholder texts of an empty title box.
    QString GetCoverSheetTitleHint() const;
    QString GetPedigreeTitleHint() const;
    QString GetTrialMatingTitleHint() const;

    void SetRegister(const QSharedPointer<CBioReg> &reg) { m_BioReg = reg; }
    // The form on the page, seen as each of the kinds (null where it is not).
    void SetForm(const QSharedPointer<CBioRegThemedForm> &form);

    const QSharedPointer<CBioReg> &BioReg() const { return m_BioReg; }
    const QSharedPointer<CBioRegThemedForm> &BioForm() const { return m_BioForm; }
    const QSharedPointer<CBioRegCoverSheet> &CoverSheet() const { return m_CoverSheet; }
    const QSharedPointer<CBioRegPedigree> &Pedigree() const { return m_Pedigree; }
    const QSharedPointer<CBioRegTrialMating> &TrialMating() const { return m_TrialMating; }
    const QSharedPointer<CBioRegThemedFormWithAncestryPanels> &FormWithAncestryPanels() const
    {
        return m_FormWithAncestryPanels;
    }
    const QSharedPointer<CBioRegCoverSheetSettings> &CoverSheetSettings() const { return m_CoverSheetSettings; }
    const QSharedPointer<CBioRegPedigreeSettings> &PedigreeSettings() const { return m_PedigreeSettings; }
    const QSharedPointer<CBioRegTrialMatingSettings> &TrialMatingSettings() const { return m_TrialMatingSettings; }
    const QSharedPointer<CBioRegCoverSheetStickyState> &CoverSheetStickyState() const
    {
        return m_CoverSheetStickyState;
    }
    const QSharedPointer<CBioRegPedigreeStickyState> &PedigreeStickyState() const { return m_PedigreeStickyState; }
    const QSharedPointer<CBioRegTrialMatingStickyState> &TrialMatingStickyState() const
    {
        return m_TrialMatingStickyState;
    }

private:
    QSharedPointer<CBioReg> m_BioReg;
    QSharedPointer<CBioRegThemedForm> m_BioForm;
    QSharedPointer<CBioRegCoverSheet> m_CoverSheet;
    QSharedPointer<CBioRegPedigree> m_Pedigree;
    QSharedPointer<CBioRegTrialMating> m_TrialMating;
    QSharedPointer<CBioRegThemedFormWithAncestryPanels> m_FormWithAncestryPanels;

    QSharedPointer<CBioRegCoverSheetSettings> m_CoverSheetSettings;
    QSharedPointer<CBioRegCoverSheetStickyState> m_CoverSheetStickyState;
    QSharedPointer<CBioRegPedigreeSettings> m_PedigreeSettings;
    QSharedPointer<CBioRegPedigreeStickyState> m_PedigreeStickyState;
    QSharedPointer<CBioRegTrialMatingSettings> m_TrialMatingSettings;
    QSharedPointer<CBioRegTrialMatingStickyState> m_TrialMatingStickyState;
};
