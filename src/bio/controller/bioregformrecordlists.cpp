/*
 * Keeps the four record list panels of the breeding forms and ties them to the forms' remembered
 * animals. CreatePages must run before the pages or splitter are used, since it creates their
 * widgets and connects each panel's view, Find box and model. SetRegister then points the panels
 * at the register's index lists. User events pass through the command runner, and TakeRecord turns
 * a chosen record number of 1 or more into the form's remembered subject or parent.
 * SyncWithStickyStates works the other way and pushes the remembered numbers back into the lists.
 */
#include "bioregformrecordlists.h"

#include "bioreg.h"
#include "bioregcoversheetstickystate.h"
#include "bioregformcommandhost.h"
#include "bioregpedigreestickystate.h"
#include "bioregtrialmatingstickystate.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "cmnregindexlistmodel.h"
#include "cmnregindexlistpanel.h"
#include "cmnsplitter.h"
#include "cmnsplitterstate.h"
#include "cmnwidget.h"
#include "cmnwidgetlayout.h"

#include <QItemSelectionModel>

#include <algorithm>

CBioRegFormRecordLists::CBioRegFormRecordLists(IBioRegFormCommandHost &host, QObject *context, THelpNamer helpNamer,
                                               TCommandRunner runner)
    : m_Host(host), m_Context(context), m_HelpNamer(std::move(helpNamer)), m_Runner(std::move(runner))
{
    // Each of the ListCount slots gets its panel here, so Panel() has a panel to return even
    // before CreatePages runs.
    for (auto &panel : m_Panels)
        panel = std::make_unique<CCmnRegIndexListPanel>();
}

CBioRegFormRecordLists::~CBioRegFormRecordLists() = default;

void CBioRegFormRecordLists::CreatePages(const QString &splitterKey)
{
    // The cover sheet and pedigree lists count animals in lower-case singular and plural words,
    // read from the terminology when the pages are built.
    const QString animal = GetBioTerm(BioTermAnimal, BioTermLowerCase);
    const QString animals = GetBioTerm(BioTermAnimal, BioTermLowerCase | BioTermPlural);
    Panel(CoverSheetList).SetCountWords(animal, animals);
    m_CoverSheetPage = Panel(CoverSheetList).CreateWidget();
    Connect(CoverSheetList);

    Panel(PedigreeList).SetCountWords(animal, animals);
    m_PedigreePage = Panel(PedigreeList).CreateWidget();
    Connect(PedigreeList);

    CCmnRegIndexListPanel &sires = Panel(SiresList);
    CCmnRegIndexListPanel &dams = Panel(DamsList);
    sires.m_Title = GetBioTerm(BioTermSire, BioTermPlural);
    sires.SetCountWords(GetBioTerm(BioTermSire, BioTermLowerCase),
                        GetBioTerm(BioTermSire, BioTermLowerCase | BioTermPlural));
    dams.m_Title = GetBioTerm(BioTermDam, BioTermPlural);
    dams.SetCountWords(GetBioTerm(BioTermDam, BioTermLowerCase),
                       GetBioTerm(BioTermDam, BioTermLowerCase | BioTermPlural));
    // The sires sit at the bottom of their half and the dams at the top, so the two lists meet at
    // the splitter handle.
    CCmnWidget *siresWidget = CmnWidgetAroundWidget(sires.CreateWidget(), Qt::AlignBottom);
    // Ignored size policies leave the split to the splitter rather than to the lists' size hints,
    // so restored sizes hold.
    siresWidget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    CCmnWidget *damsWidget = CmnWidgetAroundWidget(dams.CreateWidget(), Qt::AlignTop);
    Connect(SiresList);
    Connect(DamsList);
    damsWidget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_TrialMatingSplitter = new CCmnSplitter;
    m_TrialMatingSplitter->setOrientation(Qt::Vertical);
    m_TrialMatingSplitter->addWidget(siresWidget);
    m_TrialMatingSplitter->addWidget(damsWidget);
    // An empty key keeps the splitter's default sizes.
    if (!splitterKey.isEmpty())
        CmnRestoreSplitterState(m_TrialMatingSplitter, splitterKey);
}

void CBioRegFormRecordLists::SaveSplitterState(const QString &key) const
{
    if (!key.isEmpty() && m_TrialMatingSplitter)
        CmnSaveSplitterState(m_TrialMatingSplitter, key);
}

void CBioRegFormRecordLists::SetRegister(CBioReg *reg)
{
    // Both all-animal lists share the register's list for sex 0, the sires list takes sex 1 and
    // the dams list sex 2; a null register clears all four.
    Panel(CoverSheetList).SetIndexList(reg ? &reg->IndexListForSex(0) : nullptr);
    Panel(PedigreeList).SetIndexList(reg ? &reg->IndexListForSex(0) : nullptr);
    Panel(SiresList).SetIndexList(reg ? &reg->IndexListForSex(1) : nullptr);
    Panel(DamsList).SetIndexList(reg ? &reg->IndexListForSex(2) : nullptr);
}

void CBioRegFormRecordLists::SyncWithStickyStates(const CCmnReg *reg, const QList<EList> &shown)
{
    if (const auto &coverSheet = m_Host.CoverSheetStickyState()) {
        // A negative remembered number is passed as 0. Only a result of 0 or more is written back
        // as the form's remembered record, so the list's own choice becomes the remembered one.
        const int chosen = Panel(CoverSheetList).EnsureSelection(reg, std::max(coverSheet->m_SubjectRecNo, 0),
                                                                 shown.contains(CoverSheetList));
        if (chosen >= 0)
            m_Host.SetCoverSheetSubject(chosen);
    }
    if (const auto &pedigree = m_Host.PedigreeStickyState()) {
        const int chosen = Panel(PedigreeList).EnsureSelection(reg, std::max(pedigree->m_SubjectRecNo, 0),
                                                               shown.contains(PedigreeList));
        if (chosen >= 0)
            m_Host.SetPedigreeSubject(chosen);
    }
    if (const auto &trialMating = m_Host.TrialMatingStickyState()) {
        const int sire = Panel(SiresList).EnsureSelection(reg, std::max(trialMating->m_SireRecNo, 0),
                                                          shown.contains(SiresList));
        // Parent 1 is the sire and 2 the dam, the same numbers TakeRecord uses.
        if (sire >= 0)
            m_Host.SetTrialMatingParent(1, sire);
        const int dam = Panel(DamsList).EnsureSelection(reg, std::max(trialMating->m_DamRecNo, 0),
                                                        shown.contains(DamsList));
        if (dam >= 0)
            m_Host.SetTrialMatingParent(2, dam);
    }
}

void CBioRegFormRecordLists::Connect(EList list)
{
    CCmnRegIndexListPanel &panel = Panel(list);
    // The same two help names go to every list, so the four Find boxes share one name and the four
    // views another.
    m_HelpNamer(panel.FindBox(), QStringLiteral("Find"));
    m_HelpNamer(panel.View(), QStringLiteral("List"));
    // Each handler captures its list, so one set of methods serves all four panels; the
    // connections end when the context object goes.
    QObject::connect(panel.View()->selectionModel(), &QItemSelectionModel::selectionChanged, m_Context,
                     [this, list] { SelectionChanged(list); });
    QObject::connect(panel.View(), &QAbstractItemView::doubleClicked, m_Context, [this, list] { DoubleClicked(list); });
    QObject::connect(panel.FindBox(), &QLineEdit::textChanged, m_Context,
                     [this, list](const QString &text) { FindTextChanged(list, text); });
    // Every change of the rows recounts.
    const auto recount = [&panel] { panel.UpdateCountLabel(); };
    // The count label is refreshed on a reset and on any insertion or removal of rows.
    QObject::connect(panel.Model(), &QAbstractItemModel::modelReset, m_Context, recount);
    QObject::connect(panel.Model(), &QAbstractItemModel::rowsInserted, m_Context, recount);
    QObject::connect(panel.Model(), &QAbstractItemModel::rowsRemoved, m_Context, recount);
}

void CBioRegFormRecordLists::TakeRecord(EList list, qint32 recordId)
{
    // ListCount only sizes the panel array and takes no record.
    switch (list) {
    case CoverSheetList:
        m_Host.SetCoverSheetSubject(recordId);
        break;
    case PedigreeList:
        m_Host.SetPedigreeSubject(recordId);
        break;
    case SiresList:
        m_Host.SetTrialMatingParent(1, recordId);
        break;
    case DamsList:
        m_Host.SetTrialMatingParent(2, recordId);
        break;
    case ListCount:
        break;
    }
}

void CBioRegFormRecordLists::SelectionChanged(EList list)
{
    // The guard is false without a register, so no selection is taken then.
    m_Runner(!m_Host.BioReg().isNull(), [this, list] {
        const int recordId = Panel(list).GetCurrentRecordIdFor(QString(), 0);
        // A number below 1 means no record row is current, and the form keeps its animal.
        if (recordId >= 1)
            TakeRecord(list, recordId);
    });
}

void CBioRegFormRecordLists::FindTextChanged(EList list, const QString &text)
{
    m_Runner(!m_Host.BioReg().isNull(), [this, list, &text] {
        const int recordId = Panel(list).Find(text);
        // Text that matches no record leaves the form's animal as it was.
        if (recordId >= 1)
            TakeRecord(list, recordId);
    });
}

void CBioRegFormRecordLists::DoubleClicked(EList list)
{
    m_Runner(!m_Host.BioReg().isNull(), [this, list] {
        // The selected row, not the clicked index: a click on empty space opens nothing.
        const int recordId = Panel(list).GetCurrentRecordId();
        if (recordId < 1)
            return;
        // The record is taken first so the form shows the animal whose details are opened.
        TakeRecord(list, recordId);
        // The edit dialog uses the sire or dam term for those lists and the animal term for the
        // two all-animal lists; the point -1, -1 is passed in place of a screen position.
        const int term = list == SiresList ? kBioTermSire : list == DamsList ? kBioTermDam : kBioTermAnimal;
        (void)m_Host.EditAnimal(QPoint(-1, -1), GetBioTerm(term), recordId, QString());
    });
}
