/*
 * Supplies the English wording of the workbench, filled in field by field. Many entries are parts
 * of sentences that run on from one another, so their leading blanks, commas and small first
 * letters matter as much as the words.
 */
#include "lang/try_texts.h"

TryTexts EnglishTryTexts() {
  // The views start out empty, but the int removeLeavesFontHeight starts with no defined value, so
  // it has to be assigned below.
  TryTexts t;
  t.reader = EnglishTryReaderTexts();
  t.caption = "TRY graceful labeling of tree";
  t.graphEdges = "Graph edges:";
  t.confirm = "Confirm";
  t.removeLeaves = "Remove leaves";
  // A height of its own, in pixels; the Slovak table has 0 here and keeps the window's font.
  t.removeLeavesFontHeight = 9;
  t.back = "Back";
  t.forward = "Forward";
  t.enter = "ENTER";
  t.findAndRecommend = "Find and recommend a solution";
  t.recommend = "Recommend a solution";
  t.fillFromSolution = "Fill the graph according to recommended solution";
  t.showSolution = "Show the recommended solution in chessboard";
  t.clearNumbers = "Clear the numbers in graph vertices";

  t.prompt = "Enter the graph vertices and press ENTER:";
  t.vertexCountBefore = "Graph has ";
  // The three forms are alike because the noun is plural here whatever the count; a Slovak noun
  // changes at 5.
  t.vertexCountForms = {" vertices.", " vertices.", " vertices."};
  t.boxHint = {"vertex ", ""};

  // Vertex first, then the number: 1 and 253 give "Error in vertex 1 (wrong number: 253)."
  t.wrongNumber = {"Error in vertex ", " (wrong number: ", ")."};
  // Vertices 1 and 3 both holding 3 give "Error: vertices 1 and 3 have the same number: 3."
  t.sameNumber = {"Error: vertices ", " and ", " have the same number: ", "."};

  t.searchProgress = {"Looking for solutions ... ", "%"};
  t.searchingOne = "Looking for a solution ... wait please";
  t.searchingHours = "(it can take a few hours)";

  // Joined with the form and the ending below, 4 gives "The graph has 4 graceful labelings," and
  // the comma lets the sentence go on.
  t.countBefore = "The graph has ";
  t.labelingForms = {" graceful labeling", " graceful labelings", " graceful labelings"};
  t.countAfter = ",";
  t.foundOne = "I have found the graceful labeling of graph,";
  t.recommendProgress = {"looking for the most convenient solution ... ", "%"};
  t.fromWhich = "from which ";
  t.noneCorrespond = "none corresponds to fill of graph.";
  t.allCorrespond = "all correspond to fill of graph.";
  // These follow a number directly, hence the leading blank.
  t.correspondForms = {" correspond to fill of graph.", " correspond to fill of graph.",
                       " correspond to fill of graph."};
  t.oneDoesNotCorrespond = "which does not correspond to fill of graph.";
  t.oneDoesCorrespond = "which does correspond to fill of graph.";
  // The blank is part of the item, so items can be joined without a separator: 2 and 5 give " (2)
  // (5)".
  t.listItem = {" (", ")"};
  t.listEndCompletion = ".";
  // Ends in a comma and a blank, so that more text can follow the list, while the completion's
  // list ends the sentence.
  t.listEndDiffering = ", ";
  t.recommendToUse = "I recommend to use this solution:";
  t.recommendSolution = "I recommend the solution:";
  // Comes before one of the difference phrases: with 3 it reads "which differs in 3 vertices."
  t.which = "which ";
  t.differsInAll = "differs in all vertices.";
  t.differsInOne = "differs in 1 vertex.";
  t.differsInMany = {"differs in ", " vertices."};
  // The last three pieces enclose the file name and the reason, and the final period is added
  // here.
  t.pictures = {.savePng = "Save the picture as PNG...",
                .saveSvg = "Save the picture as SVG...",
                .copy = "Copy the picture to the clipboard",
                .saveTitle = "Save the picture",
                .notSavedBefore = "The picture could not be saved to ",
                .notSavedMiddle = ": ",
                .notSavedAfter = "."};
  return t;
}
