#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

#include "TComponent.h"
#include "gnre/TGNREGuia.h"
#include "uT_TipoComumEvento.h"

class TDOZuGNRE;

// Issues one GNRE guide at a time through the national GNRE services: the state's
// configuration for the guide's receita, a batch of the one guide built under it (asking the
// operator for what the state requires and the guide lacks), the result polled until the
// batch is processed, the request and answers kept as "GNRE_REF_" files, and the returned
// guide's preview. One per process; the component's calls, XML and checks are its own.
class TOtr_GNREWebService : public TComponent {
public:
    static TOtr_GNREWebService *getInstance();
    TOtr_GNREWebService();
    ~TOtr_GNREWebService() override;

    // The company's settings, GNRE layout and first certificate that loads.
    void setCertificado(qint32 pEmpresaID);
    // Issues the guide; the caller owns the result, the guide stays the caller's.
    std::unique_ptr<TGNREResultado> ProcessarGNRE(TGNREGuia *pGNRE, bool pCourier);
    // The preview of the guides of a batch result: its file (pFile) or its text.
    void Imprimir(const QString &pXMLLote, bool pFile);
    void ImprimirGNRE(const QList<TGNREResultadoProcessado> &pListResultadoProcessado);

    // The steps of ProcessarGNRE, in its order.
    void ConfigurarComponente();
    void ConsultarConfiguracoesUF();
    std::unique_ptr<TGNREGuiaRetorno> GerarEnviarLote();
    std::unique_ptr<TGNREResultadoLoteRetorno> ConsultarLote(TGNREGuia *pGNRE, const QString &pNumeroRecibo);
    // Replaces the file in one step: a failure leaves the one before, never half a file.
    static void SalvarTexto(const QByteArray &pTexto, const QString &pArquivo);

    TDOZuGNRE &Componente() const { return *FGNREDozu; }
    const TGNREConfigUFResposta *ConfigUF() const { return FConfigUF.get(); }
    // The schema file a service step needs for the layout in use: "lote_gnre" gives
    // "lote_gnre_v2.00.xsd" under layout 2.00.
    QString ArquivoSchema(const QString &pNome) const;

    quint8 FAmbiente = 1;  // 1 production, 2 homologation
    QString FPastaXML;
    QString FPastaXSD;
    TAbsProgressEvent FOnProgress;
    bool FCourier = false;
    // The 3-second waits of the polling and the batch's estimated time: a sleep that keeps
    // the screen painting; tests take no time.
    std::function<void(int pMilissegundos)> Aguardar;
    // The processed guide, as soon as the batch result gives it and before its preview:
    // the builder stores it there, so no later failure makes it be issued again.
    std::function<void(const TGNREResultado &pResultado)> OnProcessada;
    // The preview of a returned guide: the guide form in the main window.
    std::function<void(const QString &pXMLLote, bool pFile)> OnImprimir;

    // Answers 400 and 401 are waited on at most this many times; the next one ends the call.
    static constexpr int kMaxEmProcessamento = 40;
    // Answers carrying rejection 703 are waited on until the 25th.
    static constexpr int kMaxRejeicao703 = 25;

private:
    void Progresso(const QString &pMensagem, int pPasso);
    void NormalizarPastas();
    void ExigirSchema(const QString &pNome) const;

    std::unique_ptr<TDOZuGNRE> FGNREDozu;
    TGNREGuia *FGNRE = nullptr;
    std::unique_ptr<TGNREConfigUFResposta> FConfigUF;
};
