// The generator of parametric window and door frames: the profile of the side members
// swept along the opening's outline (and arch), the inner members as prisms, all grouped
// into one object that hangs under the opening's frame.
#ifndef CREAINFISSO_H
#define CREAINFISSO_H

class CTipoAperturaRec;

// Builds the frame object of `finestra` into its frame record (which must exist), on the
// opening's wall; `ruota` turns a frame just created to the wall's direction. False, with
// a message and nothing built, when the sections do not fit in the opening or an arch of
// rise 0 is asked for; false without a message when the opening stands in no wall. An
// unknown shape builds nothing and only refreshes the wall in 3D. No undo entry: the
// callers record the new object.
bool creaInfisso(CTipoAperturaRec* finestra, bool ruota);

#endif // CREAINFISSO_H
