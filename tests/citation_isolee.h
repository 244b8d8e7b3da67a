#pragma once
// The two marks that set a quoted user text apart in the program's lines (core/citation.h),
// named so that an expected line shows them where they stand: "« " FSI "300" PDI " »". Plain
// literals, so they join u"" texts and QStringLiteral too; never stripped before comparing.
#define FSI "\u2068"
#define PDI "\u2069"
