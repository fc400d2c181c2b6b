#pragma once
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TRelDocumento;
class TRelatorio;

// One line of a receipt on a roll: a text on the left with an optional value flush right,
// a dashed rule, a QR code or a Code 128 barcode. The printed roll and the plain-text
// receipt are drawn from the same lines, so both always show the same items and totals.
struct TReciboLinha {
    enum TTipo { Texto, Separador, QRCode, CodigoBarras };
    enum TEstilo { Normal, Negrito, Grande, Pequeno };
    enum TAlinhamento { AlEsquerda, AlCentro, AlDireita };
    TTipo Tipo = Texto;
    TEstilo Estilo = Normal;
    TAlinhamento Alinhamento = AlEsquerda;
    QString Esquerda;  // the text; for a QR code or barcode, the symbol's data
    QString Direita;   // a value printed flush right on the same line
};

class TRecibo {
public:
    void Texto(const QString &AEsquerda, TReciboLinha::TEstilo AEstilo = TReciboLinha::Normal,
               TReciboLinha::TAlinhamento AAlinhamento = TReciboLinha::AlEsquerda);
    void Centro(const QString &ATexto, TReciboLinha::TEstilo AEstilo = TReciboLinha::Normal);
    void Valor(const QString &AEsquerda, const QString &ADireita, TReciboLinha::TEstilo AEstilo = TReciboLinha::Normal);
    void Separador();
    void QRCode(const QString &ADados);
    void CodigoBarras(const QString &ADados);

    const std::vector<TReciboLinha> &Linhas() const { return FLinhas; }
    QString Titulo;
    QString Chave;  // the document's access key, 44 digits

    // The receipt as plain text for a printer of AColunas columns: long texts wrap at word
    // breaks, values go flush right, symbols print their data (a barcode's) or nothing (a QR
    // code, which the printer model draws itself from the document).
    QString ComoTexto(int AColunas = 48) const;

private:
    std::vector<TReciboLinha> FLinhas;
};

// A receipt laid out by the report engine on an 80 mm roll: one page as tall as its lines.
// The report and its data live as long as this object, so the viewer may run it itself.
class TReciboBobina {
public:
    explicit TReciboBobina(const TRecibo &ARecibo);
    ~TReciboBobina();
    TReciboBobina(const TReciboBobina &) = delete;
    TReciboBobina &operator=(const TReciboBobina &) = delete;

    // The layout, its page already cut to the receipt's length.
    TRelatorio &Relatorio() { return *FRelatorio; }
    std::shared_ptr<TRelDocumento> Gerar();

    static constexpr double kLargura = 80;

private:
    class TDados;
    std::unique_ptr<TRelatorio> FRelatorio;
    std::unique_ptr<TDados> FDados;
};
