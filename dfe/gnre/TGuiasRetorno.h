#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "dfe/gnre/TGNRERetorno.h"

class TDOZuGNRE;

// One returned guide held by the component for printing.
class TGuiaRetorno {
public:
    explicit TGuiaRetorno(TDOZuGNRE *AOwner) : FOwner(AOwner) {}

    TGNRERetorno &GNRE() { return FGNRE; }
    const TGNRERetorno &GNRE() const { return FGNRE; }
    bool Confirmada = false;
    QString Msg, Alertas, NomeArq;

    // Only this guide.
    void Imprimir();
    void ImprimirPDF();

private:
    TDOZuGNRE *FOwner;
    TGNRERetorno FGNRE;
};

// The guides the authority returned, read from a saved result: the positional text of
// layout 1.00 or the guide XML of 2.00.
class TGuiasRetorno {
public:
    explicit TGuiasRetorno(TDOZuGNRE *AOwner);

    TDOZuGNRE *DOZuGNRE() const { return FOwner; }
    TGuiaRetorno &Add();
    TGuiaRetorno &Insert(int Index);
    TGuiaRetorno &Items(int Index) const;
    // The other item's record and texts copied into the one at Index.
    void SetItem(int Index, const TGuiaRetorno &AValue);
    int Count() const { return int(FItens.size()); }
    void Clear() { FItens.clear(); }

    void Imprimir();
    void ImprimirPDF();
    bool LoadFromFile(const QString &CaminhoArquivo);
    bool LoadFromString(const QString &Arquivo);

    // The municipality name of an IBGE code; empty when unknown. The default asks the IBGE
    // list of the fiscal core.
    static std::function<QString(int ACodigoIBGE)> &NomeMunicipio();

private:
    bool Carregar(QString ATexto, bool AArquivo);
    bool LerTXTGuias(const QString &ATexto);
    bool LerXMLGuias(const QString &ATexto);

    TDOZuGNRE *FOwner;
    std::vector<std::unique_ptr<TGuiaRetorno>> FItens;
};

// The description printed for a GNRE product code; the code itself for unknown ones.
QString DescricaoProdutoGNRE(int ACodigo);
