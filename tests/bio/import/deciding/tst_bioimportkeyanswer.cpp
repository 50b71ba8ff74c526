#include "bioimportkeyanswer.h"

#include <QTest>

// The breeder's answer to the key the file does not prove: the parents come
// from the deduction made again with the key chosen, unless the breeder set
// some parent by hand, which the answer never undoes.
class TestBioImportKeyAnswer : public QObject
{
    Q_OBJECT
private slots:
    void readsTheParentsAgainUnlessSetByHand_data();
    void readsTheParentsAgainUnlessSetByHand();
};

namespace {

CBioImportCols KeyAnswerCols(const QList<qint32> &fields, const QStringList &noParentWords = {})
{
    CBioImportCols cols;
    for (const qint32 field : fields)
        cols.m_Cols.append(CBioImportCol{field, BioImportTypeText, QString()});
    cols.m_NoParentWords = noParentWords;
    return cols;
}

QList<qint32> KeyAnswerFields(const CBioImportCols &cols)
{
    QList<qint32> fields;
    for (const CBioImportCol &col : cols.m_Cols)
        fields.append(col.m_Field);
    return fields;
}

} // namespace

void TestBioImportKeyAnswer::readsTheParentsAgainUnlessSetByHand_data()
{
    QTest::addColumn<QList<qint32>>("given");
    QTest::addColumn<QList<qint32>>("taken");
    QTest::addColumn<QStringList>("noParentWords");
    constexpr qint32 user = BioImportFieldUser;
    constexpr qint32 key = BioImportFieldId;
    constexpr qint32 sire = BioImportFieldSireId;
    constexpr qint32 dam = BioImportFieldDamId;
    // Deduced: the key first, the sires fourth; read again by the second
    // column, the sires are the third and the file's word for none is "nix".
    QTest::newRow("parents as deduced") << QList<qint32>{user, key, user, sire} << QList<qint32>{user, key, sire, user}
                                        << QStringList{QStringLiteral("nix")};
    QTest::newRow("the dams set by hand")
        << QList<qint32>{user, key, dam, sire} << QList<qint32>{user, key, dam, sire} << QStringList();
    QTest::newRow("the sires left out by hand")
        << QList<qint32>{user, key, user, BioImportFieldIgnore} << QList<qint32>{user, key, user, BioImportFieldIgnore}
        << QStringList();
}

void TestBioImportKeyAnswer::readsTheParentsAgainUnlessSetByHand()
{
    QFETCH(QList<qint32>, given);
    QFETCH(QList<qint32>, taken);
    QFETCH(QStringList, noParentWords);
    const CBioImportCols deduced = KeyAnswerCols(
        {BioImportFieldId, BioImportFieldUser, BioImportFieldUser, BioImportFieldSireId});
    const CBioImportCols again = KeyAnswerCols(
        {BioImportFieldUser, BioImportFieldId, BioImportFieldSireId, BioImportFieldUser}, {QStringLiteral("nix")});
    CBioImportCols cols = KeyAnswerCols(given);
    CBioImportKeyAnswer(deduced, again).TakeInto(&cols);
    QCOMPARE(KeyAnswerFields(cols), taken);
    QCOMPARE(cols.m_NoParentWords, noParentWords);
}

QTEST_GUILESS_MAIN(TestBioImportKeyAnswer)
#include "tst_bioimportkeyanswer.moc"
