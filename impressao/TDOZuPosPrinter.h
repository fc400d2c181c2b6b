#pragma once
#include <QByteArray>
#include <QString>

// Our ESC/POS component: it reads the tag language the receipt layouts write
// ("</fn>" font reset, "<c>" condensed, "<n>" bold, "<e>" expanded, "<a>"
// double height, "</ce>" and "</ae>" centre and left, "<bmp>file</bmp>" a
// picture, "</corte_total>" full cut) and turns it into one dialect's printer
// commands, converting the text to the chosen code page. Anything between
// brackets that is not a tag it knows is printed as it stands.
enum class TDOZuPosPrinterModelo {
    ppTexto, ppEscPosEpson, ppEscBematech, ppEscDaruma, ppEscVox, ppEscDiebold, ppEscEpsonP2, ppCustomPos,
    ppEscPosStar, ppEscZJiang, ppEscGPrinter, ppEscDatecs, ppEscSunmi
};
enum class TDOZuPosPaginaCodigo { pcNone, pc1252 };

class TDOZuPosPrinter {
public:
    TDOZuPosPrinterModelo Modelo() const { return FModelo; }
    void SetModelo(TDOZuPosPrinterModelo p) { FModelo = p; }
    TDOZuPosPaginaCodigo PaginaCodigo() const { return FPaginaCodigo; }
    void SetPaginaCodigo(TDOZuPosPaginaCodigo p) { FPaginaCodigo = p; }
    // "raw:" followed by the queue name.
    QString Porta() const { return FPorta; }
    void SetPorta(const QString &p) { FPorta = p; }
    bool CortaPapel() const { return FCortaPapel; }
    void SetCortaPapel(bool p) { FCortaPapel = p; }
    int ColunasFonteNormal() const { return FColunas; }
    void SetColunasFonteNormal(int p) { FColunas = p; }
    bool Ativo() const { return FAtivo; }
    void Ativar() { FAtivo = true; }
    void Desativar() { FAtivo = false; }

    // The bytes of one tagged text in this dialect and code page.
    QByteArray Traduzir(const QString &pTexto) const;
    // Translates and sends one raw job of pCopias copies to the port's queue.
    void Imprimir(const QString &pTexto, int pCopias);

    // The commands of one tag in the model's dialect (empty for a tag the dialect has no command for).
    static QByteArray Comando(TDOZuPosPrinterModelo pModelo, const QString &pTag);
    // A monochrome picture file as the dialect's raster command; empty when it cannot be read.
    static QByteArray Bitmap(TDOZuPosPrinterModelo pModelo, const QString &pArquivo);

private:
    TDOZuPosPrinterModelo FModelo = TDOZuPosPrinterModelo::ppEscGPrinter;
    TDOZuPosPaginaCodigo FPaginaCodigo = TDOZuPosPaginaCodigo::pcNone;
    QString FPorta;
    bool FCortaPapel = false;
    int FColunas = 0;
    bool FAtivo = false;
};
