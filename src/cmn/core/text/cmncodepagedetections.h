#pragma once

#include <optional>

#include "cmncodepagedetection.h"

class CCmnUtf8Scanner;

// The detections of the code page of one scanned file, each made when first
// asked for and kept: an import asks the same bytes whether they are UTF-8,
// which code page reads them, whether it is in doubt and what to note, and each
// detection weighs every candidate's reading of the whole file. The reader's
// words settle doubts, so they are part of the question; a function cannot be
// compared, so the detections belong to one scan and one set of words, and the
// scan must not change while they are kept.
class CCmnCodePageDetections
{
public:
    explicit CCmnCodePageDetections(const CCmnUtf8Scanner &scan, TCmnKnownWord known = {});

    const CCmnUtf8Scanner &Scan() const { return *m_Scan; }
    const TCmnKnownWord &Known() const { return m_Known; }
    // The detection weighed with the reader's words.
    const CCmnCodePageDetection &WithKnown() const;
    // The detection weighed without them, as whether the bytes read as UTF-8 is
    // decided.
    const CCmnCodePageDetection &Plain() const;

private:
    const CCmnUtf8Scanner *m_Scan;
    TCmnKnownWord m_Known;
    mutable std::optional<CCmnCodePageDetection> m_WithKnown;
    mutable std::optional<CCmnCodePageDetection> m_Plain;
};
