#pragma once
#include <QString>
#include <memory>

#include "notafiscal/TOtr_XmlToNotaFiscal.h"

class TDOZuNFe;
class TNFe;

// The NF-e importers' common part: the NF-e component that holds the loaded
// document, the load step that normalises it, and the item code that names a
// product. The invoice screen's "Novo Pedido" also creates it for its order entities.
class TOtr_NfeXmlToNotaFiscal : public TOtr_XmlToNotaFiscal {
public:
    explicit TOtr_NfeXmlToNotaFiscal(TBaseOwner aOwner, TAbsDataBase *pBase = nullptr);
    ~TOtr_NfeXmlToNotaFiscal() override;

    TDOZuNFe *FDoZu = nullptr;

    // The load step: FileName into the component, countries, units and the vehicle
    // plate normalised, the component's layout version set. Its result means nothing.
    qint32 Execute() override;
    // The loaded document (the first of the set).
    TNFe &NFe() const;
    // The code of item pItem of document pNota that names its product.
    QString GetCodigoProduto(int pNota, int pItem) const;

    // ABC1234 and ABC-1234 give ABC-1234; fewer than 7 characters give nothing.
    static QString NormalizarPlaca(const QString &pPlaca);
    // A unit read as UTF-8 bytes taken for Windows-1252 ("CXÃ\x81"): back to its text.
    static QString CorrigirUnidade(const QString &pUnidade);

private:
    std::unique_ptr<TDOZuNFe> FDoZuProprio;
};
