// Reading ISO 10303-21 text into an IFC header and model. The schema comes from the
// file's FILE_SCHEMA; instances of entities the schema's table lacks are kept untyped.
#ifndef STEPREADER_H
#define STEPREADER_H

#include "core/globaliunit.h"
#include "platform/ifc/oddaimodel.h"
#include "platform/ifc/odstepheader.h"

#include <QString>

namespace OdIfc {

struct StepReadResult
{
    OdDAI::HeaderSection header;
    OdDAI::ModelPtr model;
    int danglingReferences = 0;  // references to numbers no instance has: read as unset
};

// Raises OdError with the reason (not STEP, unknown schema, damaged or truncated text).
StepReadResult readStepData(const char* data, std::size_t size, const QString& source);

} // namespace OdIfc

#endif // STEPREADER_H
