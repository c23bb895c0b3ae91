#pragma once
// Conversion of parameter files of the first format version (no "paramVersion" of 2 or more) into
// the sections of the current version.
class QString;
class TparameterSource;

namespace ParameterConversion {

// Rebuilds the current sections from the parsed sections and the raw lines in `source.original`;
// `defaultDialect` becomes the project's "defaultDialct". Leaves savedParamVers at 2.
void convertVersion1(TparameterSource &source, const QString &defaultDialect);

} // namespace ParameterConversion
