// The form as its users know it, stated here as the window's tests state it
// (ui/tests/form1_fixture.h): each box with its label and caption, misspellings and the blank
// before «Момент двигателя.» included, and the text it starts with; the boxes in tab order, with
// «Вычислить» after the third.
export const rows = [
  { box: "Text1", label: "Label1", caption: "Частота тока.", example: "50", symbol: "F" },
  { box: "Text2", label: "Label2", caption: "Число пар полюсов.", example: "1", symbol: "p" },
  { box: "Text3", label: "Label3", caption: "Нпряжение на обмотке статора.", example: "370", symbol: "U" },
  { box: "Text4", label: "Label4", caption: "Приведённое индуктивное сопротивление двигателя.",
    example: "4", symbol: "X" },
  { box: "Text5", label: "Label7", caption: "Максимальная мощность двигаптеля.", example: "1000",
    symbol: "P" },
  { box: "Text6", label: "Label6", caption: "Угловая скорость ротора.", example: "" },
  { box: "Text7", label: "Label5", caption: " Момент двигателя.", example: "" },
  { box: "Text8", label: "Label8", caption: "Момент статической нагрузки.", example: "" },
];
export const inputRows = rows.slice(0, 5);
export const tabOrder = ["Text1", "Text2", "Text3", "Command1", "Text4", "Text5", "Text6", "Text7",
                         "Text8"];
export const kPartlyReadMark = "Поле прочитано не целиком";
