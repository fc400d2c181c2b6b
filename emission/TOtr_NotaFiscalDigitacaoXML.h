#pragma once
#include <QString>
#include <QtGlobal>

#include "TBaseSistema.h"
#include "notafiscal/TPortaEmissaoNotaFiscal.h"

// The NF-e of a supplier kept without its XML: the access key, the authorisation protocol
// and the time the authorisation was received, typed in by the operator, as the invoice's
// NOTA_FISCAL_NFE row of a document issued by others (type 3). One such row per invoice: a
// second entry corrects the first.
class TOtr_NotaFiscalDigitacaoXML : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    // The invoice's row in edit, or a new one when it has none.
    void Abrir(qint32 pNotaFiscalId);
    // pChave (44 digits at most) into the row, which is posted and written.
    void Concluir(qint32 pNotaFiscalId, const QString &pChave);
    // Deletes the invoice's row; false when it has none.
    bool Apagar(qint32 pNotaFiscalId);
    // A supplier's authorised XML file into the invoice's store as its type-3 row, with the
    // key, protocol and reception time of its authorisation and the environment it was
    // issued in. A file without an authorisation is refused.
    static void ImportarArquivo(qint32 pNotaFiscalId, const QString &pArquivo);
    // Number, series and issue time of the document in pXml (a stored XML); false when it
    // holds none.
    static bool LerIdentificacao(const QByteArray &pXml, TPortaEmissaoNotaFiscal::TIdentificacao &pIde);

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void DataSetBeforePost();
};
