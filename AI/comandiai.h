// The main window's four commands of the image services: "Chiave AI", "Elabora Immagine
// AI", "Test AI Image" and "Prova AI".
#ifndef COMANDIAI_H
#define COMANDIAI_H

class MainWindow;

namespace comandiAI {

// Connects the four menu actions of `win` to the commands below.
void collega(MainWindow* win);

void chiaveAI();
void elaboraImmagine(MainWindow* win);
void testImmagine(MainWindow* win);
void provaServer(MainWindow* win);

}

#endif // COMANDIAI_H
