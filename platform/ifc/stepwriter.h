// ISO 10303-21 text of an IFC file: the HEADER section and one DATA line an instance,
// in the order the instances were appended.
#ifndef STEPWRITER_H
#define STEPWRITER_H

#include "core/globaliunit.h"
#include "platform/ifc/oddaimodel.h"
#include "platform/ifc/odrxvalue.h"
#include "platform/ifc/odstepheader.h"

#include <string>

class QIODevice;

namespace OdIfc {

// A text as a STEP string with its quotes: ' doubled, \ doubled, and every character
// outside printable ASCII as \X2\hhhh\X0\ (\X4\hhhhhhhh\X0\ beyond 16 bits).
void appendStepString(std::string& out, const char* utf8, std::size_t size);
// A real with its decimal point always present (3. , 0.25 , 1.E-05).
void appendStepReal(std::string& out, double value);
// One value as the DATA section writes it.
void appendStepValue(std::string& out, const OdRxValue& value);

// Writes header and model; false when the device refused a write (`error` says so).
bool writeStepFile(QIODevice& device, const OdDAI::HeaderSection& header, const std::string& schemaName,
                   const OdDAI::Model& model, QString& error);

} // namespace OdIfc

#endif // STEPWRITER_H
