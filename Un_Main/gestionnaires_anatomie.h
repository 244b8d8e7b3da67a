#pragma once
// What the panels' controls do. In the anatomy panel, a bit flipped or a step to a neighbour is
// stored in the value and every view refreshed, as an edit of a binary box would be; an error on
// the way (a value without a real text) goes to the error box like any handler's.
class PanneauAnatomie;

void RelieAnatomie(PanneauAnatomie& panneau);

// Choosing a row of the readings panel chooses its type in the window, exactly as choosing it
// in the type list does: the bytes are read again, never converted.
class PanneauLectures;
void RelieLectures(PanneauLectures& panneau);
