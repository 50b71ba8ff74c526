/*
 * Installs, for the scope's lifetime, a chooser that records each request, writes the set filter
 * back where the request offers a place for it, and answers. The destructor puts back the chooser
 * it replaced.
 */
#include "testfilechooserscope.h"

CTestFileChooserScope::CTestFileChooserScope(const QString &answer)
    : m_Previous(CmnSetFileChooser([this, answer](const CCmnFileChooserRequest &request) {
          m_Requests << request;
          if (request.m_ChosenFilter && !m_ChosenFilter.isEmpty())
              *request.m_ChosenFilter = m_ChosenFilter;
          return answer;
      }))
{
}

CTestFileChooserScope::CTestFileChooserScope(const QStringList &answers)
    : m_Previous(CmnSetFileChooser([this, answers](const CCmnFileChooserRequest &request) {
          m_Requests << request;
          if (request.m_ChosenFilter && !m_ChosenFilter.isEmpty())
              *request.m_ChosenFilter = m_ChosenFilter;
          // Past the list's end, value() gives an empty path, which is a cancel.
          return answers.value(m_Requests.size() - 1);
      }))
{
}

CTestFileChooserScope::~CTestFileChooserScope()
{
    CmnSetFileChooser(m_Previous);
}
