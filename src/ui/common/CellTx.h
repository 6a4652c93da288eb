#pragma once

#include <QLineEdit>

// The box that edits a cell of a grid in place, laid over the cell by its window. From its
// opening on a cell to its closing it edits that cell alone: every change of its text is handed on
// with that cell, whatever the grid's current cell is meanwhile, and a closed box hands on nothing.
// A word the input method still converts when the box closes or opens on another cell (a key or a
// click moves it, a command runs, the grid scrolls) is committed first, into the cell it was typed
// in: the cell the box leaves is never written with another cell's text, nor the cell it comes to
// with the word typed in the one it left.
class CellTx : public QLineEdit
{
    Q_OBJECT

public:
    explicit CellTx(QWidget* parent = nullptr);

    // Edits the cell from now on, showing text (no change is handed on for it); the window places
    // and shows the box.
    void editCell(int row, int col, const QString& text);
    // Hides the box; it edits no cell until it opens on one again.
    void closeCell();
    bool isOpen() const { return cellRow >= 0; }
    int row() const { return cellRow; }
    int col() const { return cellCol; }
    // Shows text in place of what the box holds, handing on no change (the cell keeps its text,
    // or was given it already).
    void setTextQuietly(const QString& text);

signals:
    // What the box holds changed while it edits the cell.
    void cellEdited(int row, int col, const QString& text);

protected:
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int cellRow = -1;
    int cellCol = -1;
    // The box took its cell's text as typed text (a word being carried to it): its undo history
    // still holds the cell it left, so undo and redo are refused until it takes a text anew.
    bool undoCut = false;
};
