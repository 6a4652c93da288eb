#pragma once

class SyukeiForm;

// The workbench's commands that hand its list to a print, another window or the clipboard:
// "一覧を印刷" and the member totals' "印刷", "委任状印刷", "薬品集計印刷", "重複チェック" and the
// "Excel送り" commands. Each reads the list and the grids as the workbench shows them and opens its
// dialogs over it; none changes the list.
class SyukeiCommand
{
public:
    // ComandGd 12 prints the list with its totals row, 13 the member totals; both after the user
    // confirms the plain A4 paper.
    static void printList(SyukeiForm& form, int index);
    // The powers of attorney of the prefecture: 大分県 prints them from the options dialog, 鳥取県,
    // 群馬県, 鹿児島県 and 宮崎県 open the power-of-attorney window on the list.
    static void ininjyo(SyukeiForm& form);
    static void yakuhinSyukei(SyukeiForm& form);
    // Only for the charts extracted by their submission month.
    static void jyuhukuCheck(SyukeiForm& form);
    // ComandGd 7 the member totals, 14 the list with its heading rows, 15 the list without its
    // first heading row; the hidden chart file column is left out.
    static void transfer(SyukeiForm& form, int index);

private:
    // Whether the list holds a row (with twoRows, either of its first two rows); otherwise the
    // message says so.
    static bool extracted(const SyukeiForm& form, bool twoRows);
    static void ininjyoOita(SyukeiForm& form);
};
