#pragma once
#include "TNFeWebServices.h"

// Asks once for the outcome of a lot's receipt (true when SEFAZ answers 104, lot processed)
// and leaves the documents of the set alone: the answer stays in NFeRetorno.
class TNFeRecibo : public TNFeWebService {
public:
    TNFeRecibo(TDOZuNFe *AOwner, TNotasFiscais &ANotasFiscais);
    ~TNFeRecibo() override;
    void Clear() override;

    QString Recibo() const { return FRecibo.trimmed(); }
    void SetRecibo(const QString &AValue) { FRecibo = AValue; }
    QString versao() const { return Fversao; }
    TDOZuTipoAmbiente TpAmb() const { return FTpAmb; }
    QString verAplic() const { return FverAplic; }
    int cStat() const { return FcStat; }
    QString xMotivo() const { return FxMotivo; }
    int cUF() const { return FcUF; }
    QString xMsg() const { return FxMsg; }
    int cMsg() const { return FcMsg; }
    TdznVersaoDF VersaoDF() const { return FVersaoDF; }
    TRetConsReciDFe &NFeRetorno() const { return *FNFeRetorno; }

protected:
    QString ClassName() const override { return QStringLiteral("TNFeRecibo"); }
    void PrepararServico() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    void PrepararIntegrador() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;

private:
    TNotasFiscais &FNotasFiscais;
    QString FRecibo;
    QString Fversao;
    TDOZuTipoAmbiente FTpAmb = taHomologacao;
    QString FverAplic;
    int FcStat = 0;
    QString FxMotivo;
    int FcUF = 0;
    QString FxMsg;
    int FcMsg = 0;
    TdznVersaoDF FVersaoDF = ve400;
    std::unique_ptr<TRetConsReciDFe> FNFeRetorno;
};
