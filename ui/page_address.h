#pragma once

class Form1;

/// @brief On a web page, keeps the five inputs in the page's address, so that a calculation can
/// be shared or bookmarked: after each run the address holds them (?F=50&p=1&U=370&X=4&P=1000,
/// written without a reload), and a page opened at such an address fills the boxes with them
/// and calculates.
///
/// What the address holds is taken as text typed into the boxes, whatever it is.
void KeepInputsInAddress(Form1* form);
