/*
 * Finds the cheapest pairing of rows with columns. Solve calls Square first, which sizes and
 * resets every member, then ReduceRows and StarZeros. After that it repeats one round per missing
 * star until every column holds a star. In a round, PrimeZeros marks zeros and AdjustByMinimum
 * makes new ones until a primed zero lies in a row with no star. Augment then flips marks along
 * the path that starts at that prime, which adds one star. Besides the matrix, the methods share
 * the marks, the row and column covers, and the path start that PrimeZeros records for Augment.
 */
#include "cmnassignmentsolver.h"

#include <algorithm>
#include <cmath>

namespace {

// Cells this close to zero count as zero.
constexpr double kZeroTolerance = std::numeric_limits<double>::epsilon();

// The cost of the cells added to square the matrix: the smallest positive normal
// double, which counts as zero.
constexpr double kPaddingCost = std::numeric_limits<double>::min();

// The comparison is written negated so that not-a-number, which compares false with everything,
// also counts as impossible, as do the largest double and infinity.
bool IsImpossible(double cost)
{
    return !(cost < CCmnAssignmentSolver::kImpossibleCost);
}

// A sum kept inside the finite range, so that no cell can become infinite or,
// by a later subtraction, not a number.
double ClampedSum(double a, double b)
{
    // Adding the largest double to itself gives infinity, which the clamp turns back into the
    // largest double.
    const double sum = a + b;
    if (sum > CCmnAssignmentSolver::kImpossibleCost)
        return CCmnAssignmentSolver::kImpossibleCost;
    if (sum < -CCmnAssignmentSolver::kImpossibleCost)
        return -CCmnAssignmentSolver::kImpossibleCost;
    return sum;
}

} // namespace

QList<QPair<int, int>> CCmnAssignmentSolver::Solve(const QList<QList<double>> &costs)
{
    Square(costs);
    // Only a cost list with no rows gives zero here. A list of one empty row still gives a 1-by-1
    // matrix of padding.
    if (m_n == 0)
        return {};
    ReduceRows();
    StarZeros();
    // The stars stay independent, at most one per row and column, so n starred columns is a full
    // assignment.
    while (CoverStarredColumns() < m_n) {
        // PrimeZeros keeps its covers across calls, so after an adjustment creates a new uncovered
        // zero, priming resumes where it stopped.
        while (!PrimeZeros())
            AdjustByMinimum();
        // Each augmentation adds exactly one star, so the outer loop runs at most n times.
        Augment();
    }

    // Only the given rows and the columns below the widest given row are scanned. Stars in rows or
    // columns that squaring added are left out.
    qsizetype columnCount = 0;
    for (const QList<double> &row : costs)
        columnCount = qMax(columnCount, row.size());
    QList<QPair<int, int>> pairs;
    for (int row = 0; row < costs.size(); ++row) {
        for (int column = 0; column < columnCount; ++column) {
            if (Mark(row, column) == MarkStar)
                pairs.append({row, column});
        }
    }
    return pairs;
}

void CCmnAssignmentSolver::Square(const QList<QList<double>> &costs)
{
    // n is the larger of the row count and the widest row. Two rows of three costs give n = 3.
    qsizetype n = costs.size();
    for (const QList<double> &row : costs)
        n = qMax(n, row.size());
    m_n = int(n);

    // The impossible cost itself would overflow as soon as the adjusting step adds it
    // to a covered row, and near the top of the range sums lose every small cost
    // they are added to. So impossible cells get a finite stand-in instead: larger
    // than any total the possible cells can reach, so that an assignment with fewer
    // impossible pairs is always cheaper, yet small enough for exact arithmetic.
    double lowest = 0;
    double highest = 0;
    bool anyPossible = false;
    // The range covers possible costs only; impossible cells are skipped so that they cannot
    // stretch it.
    for (const QList<double> &row : costs) {
        for (double cost : row) {
            if (IsImpossible(cost))
                continue;
            lowest = anyPossible ? qMin(lowest, cost) : cost;
            highest = anyPossible ? qMax(highest, cost) : cost;
            anyPossible = true;
        }
    }
    // Padding cells appear when there are fewer rows than n or a row shorter than n. Their cost
    // then joins the range.
    if (costs.size() < n || std::any_of(costs.cbegin(), costs.cend(),
                                        [n](const QList<double> &row) { return row.size() < n; })) {
        lowest = anyPossible ? qMin(lowest, kPaddingCost) : kPaddingCost;
        highest = anyPossible ? qMax(highest, kPaddingCost) : kPaddingCost;
    }
    const double spread = ClampedSum(highest - lowest, 1);
    const double standIn = ClampedSum(highest, qMin(spread * (2.0 * double(n) + 2.0), kImpossibleCost));

    // The fill gives padding cost to the cells that short rows and added rows never set.
    m_matrix.fill(kPaddingCost, n * n);
    for (int row = 0; row < costs.size(); ++row) {
        const QList<double> &given = costs.at(row);
        for (int column = 0; column < given.size(); ++column)
            Cell(row, column) = IsImpossible(given.at(column)) ? standIn : given.at(column);
    }
    m_pathRow = 0;
    m_pathColumn = 0;
    m_rowCovered.fill(false, n);
    m_columnCovered.fill(false, n);
    m_path.clear();
    // A path holds one prime plus a star and a prime for each starred row it passes. With fewer
    // than n stars that is at most 2n - 1 entries.
    m_path.reserve(2 * n);
    m_marks.fill(MarkNone, n * n);
}

void CCmnAssignmentSolver::ReduceRows()
{
    // Afterwards each row's minimum is zero, so every row has a zero. A row of 3 and 7 becomes 0
    // and 4.
    for (int row = 0; row < m_n; ++row) {
        double minimum = Cell(row, 0);
        for (int column = 1; column < m_n; ++column)
            minimum = qMin(minimum, Cell(row, column));
        for (int column = 0; column < m_n; ++column)
            Cell(row, column) = ClampedSum(Cell(row, column), -minimum);
    }
}

void CCmnAssignmentSolver::StarZeros()
{
    // Stars are placed greedily in row-major order. The covers only note rows and columns that
    // already hold a star.
    for (int row = 0; row < m_n; ++row) {
        for (int column = 0; column < m_n; ++column) {
            if (IsZero(row, column) && !m_rowCovered.at(row) && !m_columnCovered.at(column)) {
                Mark(row, column) = MarkStar;
                m_rowCovered[row] = true;
                m_columnCovered[column] = true;
            }
        }
    }
    // The covers are cleared because the main loop gives them another meaning: starred columns,
    // then primed rows.
    ClearCovers();
}

int CCmnAssignmentSolver::CoverStarredColumns()
{
    int stars = 0;
    for (int column = 0; column < m_n; ++column) {
        if (StarInColumn(column) >= 0) {
            m_columnCovered[column] = true;
            ++stars;
        }
    }
    return stars;
}

bool CCmnAssignmentSolver::PrimeZeros()
{
    for (;;) {
        // When a row has a star, covering that row and uncovering the star's column lets the zeros
        // in that column be primed from other rows.
        const auto [row, column] = FindUncoveredZero();
        if (row < 0)
            return false;
        Mark(row, column) = MarkPrime;
        const int starColumn = StarInRow(row);
        if (starColumn < 0) {
            m_pathRow = row;
            m_pathColumn = column;
            return true;
        }
        m_rowCovered[row] = true;
        m_columnCovered[starColumn] = false;
    }
}

void CCmnAssignmentSolver::Augment()
{
    m_path.clear();
    m_path.append({m_pathRow, m_pathColumn});
    for (;;) {
        // The star in the last prime's column ends the path when there is none. When there is one,
        // its row holds a prime: the column was uncovered only when that row was primed.
        const int starRow = StarInColumn(m_path.constLast().second);
        if (starRow < 0)
            break;
        m_path.append({starRow, m_path.constLast().second});
        m_path.append({starRow, PrimeInRow(starRow)});
    }
    // Stars on the path are removed and primes become stars. The path holds one more prime than
    // stars, so the net gain is one star.
    for (const auto &[row, column] : std::as_const(m_path))
        Mark(row, column) = Mark(row, column) == MarkStar ? MarkNone : MarkStar;
    ClearCovers();
    // Leftover primes would mislead PrimeInRow in the next round.
    for (int &mark : m_marks) {
        if (mark == MarkPrime)
            mark = MarkNone;
    }
}

void CCmnAssignmentSolver::AdjustByMinimum()
{
    // Covered rows gain the minimum and uncovered columns lose it, so a cell in a covered row and
    // an uncovered column is unchanged. With a minimum of 2, an uncovered cell of 2 becomes a new
    // zero.
    const double minimum = SmallestUncoveredValue();
    for (int row = 0; row < m_n; ++row) {
        for (int column = 0; column < m_n; ++column) {
            if (m_rowCovered.at(row))
                Cell(row, column) = ClampedSum(Cell(row, column), minimum);
            if (!m_columnCovered.at(column))
                Cell(row, column) = ClampedSum(Cell(row, column), -minimum);
        }
    }
}

QPair<int, int> CCmnAssignmentSolver::FindUncoveredZero() const
{
    for (int row = 0; row < m_n; ++row) {
        if (m_rowCovered.at(row))
            continue;
        // Columns are scanned from the last to the first, so in each row the rightmost uncovered
        // zero is primed.
        for (int column = m_n - 1; column >= 0; --column) {
            if (!m_columnCovered.at(column) && IsZero(row, column))
                return {row, column};
        }
    }
    return {-1, -1};
}

double CCmnAssignmentSolver::SmallestUncoveredValue() const
{
    double minimum = kImpossibleCost;
    for (int row = 0; row < m_n; ++row) {
        if (m_rowCovered.at(row))
            continue;
        for (int column = 0; column < m_n; ++column) {
            if (!m_columnCovered.at(column))
                minimum = qMin(minimum, Cell(row, column));
        }
    }
    return minimum;
}

bool CCmnAssignmentSolver::IsZero(int row, int column) const
{
    // The tolerance is absolute. Padding cells, near 2.2e-308, therefore count as zero even before
    // reduction.
    return std::fabs(Cell(row, column)) <= kZeroTolerance;
}

int CCmnAssignmentSolver::StarInRow(int row) const
{
    // At most one star lies in a row or column, so the first match is the only one. The result is
    // -1 when there is none.
    for (int column = 0; column < m_n; ++column) {
        if (Mark(row, column) == MarkStar)
            return column;
    }
    return -1;
}

int CCmnAssignmentSolver::StarInColumn(int column) const
{
    for (int row = 0; row < m_n; ++row) {
        if (Mark(row, column) == MarkStar)
            return row;
    }
    return -1;
}

int CCmnAssignmentSolver::PrimeInRow(int row) const
{
    // A row gets at most one prime: once primed, it is either covered or ends the search.
    for (int column = 0; column < m_n; ++column) {
        if (Mark(row, column) == MarkPrime)
            return column;
    }
    return -1;
}

void CCmnAssignmentSolver::ClearCovers()
{
    m_rowCovered.fill(false);
    m_columnCovered.fill(false);
}
