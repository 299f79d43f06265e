/*
 * Defines once the variables the header declares extern, starting at one centimetre per drawing
 * unit with images and fills switched off.
 */
#include "exchange/dxfimport/contestoimportazione.h"

double g_coefUM = 1.0;
bool g_importaImmagini = false;
bool g_importaRiempimenti = false;
OdCmColor g_coloreBlocco;
OdString g_tipoLineaBlocco;
int g_spessoreBlocco = 0;
double g_zValue = 0;
OdArray<OdString> g_valoriAttributi;
OdArray<OdString> g_tagAttributi;
OdArray<OdString> g_testiAttributi;
OdArray<bool> g_visibilitaAttributi;
int g_entitaNonScomposte = 0;
QMap<QString, int> g_entitaTipoSconosciuto;
