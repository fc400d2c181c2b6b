#pragma once
#include <QString>
#include <QStringList>

#include "TBaseSistema.h"

// One service of the national service list (RTC_LISTA_SERVICO_NACIONAL); STATUS
// reads and takes "Ativo" (0) and "Inativo" (1).
class TCad_RTCListaServicoNacional : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(TField *Sender, const QString &Text);
    void DataSetBeforePost(TDataSet *pDataSet);
};
