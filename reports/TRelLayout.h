#pragma once
#include <QByteArray>

class TRelatorio;

// The layout text format, in UTF-8 with LF line ends:
//
//   zelnar-relatorio 1
//   relatorio nome="Vendas" pipeline="Vendas" {
//     pagina margem-esquerda=15
//     parametro nome="EMPRESA" tipo=inteiro valor="1"
//     pipeline nome="Vendas" sql=<<FIM
//   select ...
//   FIM
//     grupo nome="Regiao" quebra="REGIAO" {
//       banda tipo=cabecalho-grupo altura=8 {
//         texto x=0 y=1 largura=80 altura=5 expressao="'Região: ' + REGIAO" negrito=sim
//       }
//     }
//     banda tipo=detalhe altura=5 {
//       texto x=0 y=0 largura=30 altura=5 campo="NRO"
//     }
//   }
//
// The first line names the format and its version; a newer version than this
// program reads is refused. Every other line is an element word, its
// properties as name=value (texts in double quotes with \" \\ \n \t escapes;
// numbers with a decimal point; sim/nao; #rrggbb or "nenhuma" for colours;
// words for the options), and "{" when the element holds others, closed by a
// line "}". A value <<TAG is the lines that follow, up to a line TAG, as they
// stand (SQL, Base64 pictures). Blank lines and lines starting with # are
// ignored. Properties at their default value are not written, and elements
// are written in one order, so saving a loaded layout gives the same bytes.
//
// Version 2 added page numbers that restart per group (reinicia-paginas),
// regions (regiao), rotated barcodes (rotacao), section sub-reports (secao)
// and columns in sub-reports. A layout is written in the oldest version that
// holds what it uses, so one without them stays a version 1 file, and a
// version 1 file that uses them is refused.
class TRelLayout {
public:
    static constexpr int kVersao = 2;
    // Sub-reports inside sub-reports, at most this deep; a deeper layout is refused.
    static constexpr int kMaxSubrelatoriosAninhados = 32;

    // Raises TExceptionValidacao with the line of the fault.
    static void Ler(const QByteArray &pTexto, TRelatorio &pRelatorio);
    static QByteArray Escrever(const TRelatorio &pRelatorio);
};
