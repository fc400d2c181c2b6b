#pragma once
#include <QString>

#include "TBase.h"

class QJsonDocument;
class TBaseSistema;
class TCad_RTC_cClassTribUnitario;
class TCad_RTC_Aliquota;
class TCad_RTC_IBSMunicipal;
class TCad_RTCListaServicoNacional;
class TOtr_ApiUtilZelnar;

// Brings the four tax-reform tables up to the vendor's copy: table by table it
// asks the utility API for the rows changed since the newest update_at stored
// and merges them by ID. A table that fails is left as it was (its rows go in
// one transaction, so the next run asks again from the same point) and its
// message goes to log(); the other tables still update.
class TOtr_AtualizacaoReformaTributaria : public TBase {
public:
    TOtr_AtualizacaoReformaTributaria(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);

    void executar();
    // One message per failed table, joined by a carriage return; empty: all went well.
    QString log() const { return FLog; }

    TOtr_ApiUtilZelnar *ApiUtilZelnar() const { return FApiUtilZelnar; }
    // The since text of a table: "01.01.2000 00:00:00.000" while it is empty.
    QString UpdateAt(const QString &pTabela);

private:
    void Atualizar(TBaseSistema *pEntidade, const QString &pTabela,
                   bool (*pConsulta)(TOtr_ApiUtilZelnar *, const QString &, QJsonDocument &), const QString &pPrefixo);
    void Mesclar(TBaseSistema *pEntidade, const QJsonDocument &pDocumento);

    TCad_RTC_cClassTribUnitario *FCad_cClassTrib;
    TCad_RTC_Aliquota *FCad_Aliquota;
    TCad_RTC_IBSMunicipal *FCad_IBSMunicipal;
    TCad_RTCListaServicoNacional *FCad_ListaServicoNacional;
    TOtr_ApiUtilZelnar *FApiUtilZelnar;
    QString FLog;
};
