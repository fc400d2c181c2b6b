#pragma once
#include "DOZuDFeConfiguracoes.h"
#include "DOZuDFeSSL.h"
#include "DOZuIntegrador.h"
#include "DOZuMail.h"
#include "EDOZuDFeException.h"
#include "TComponent.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class TMemIniFile;
class TStringList;

// The component every fiscal-document kind derives from: its settings, its signing
// and transport facade, the log and transport events its web-service calls fire, the
// service catalogue and the schema files. Created through Create<T>(), which runs the
// virtual creation steps a derived component overrides.

using TDFeTransmitEvent = std::function<void(const QByteArray &Dados, const QString &URL, const QString &SoapAction,
                                             const QString &MimeType, QByteArray &Resposta, int &HTTPResultCode,
                                             int &InternalErrorCode)>;
using TDFeTransmitErrorEvent =
    std::function<void(int HttpError, int InternalError, const QString &URL, const QByteArray &DadosEnviados,
                       const QString &SoapAction, bool &Retentar, bool &Tratado)>;
using TDFeTransmittedEvent = std::function<void(const QByteArray &XML, int HTTPResultCode)>;
using TDFeGerarLogEvent = std::function<void(const QString &ALogLine, bool &Tratado)>;
using TNotifyEvent = std::function<void()>;

class TDOZuDFe : public TComponent, public TDOZuDFeDono {
public:
    // Create<T>() hands the component to a unique_ptr; an owner given here frees it instead.
    explicit TDOZuDFe(TComponent *AOwner = nullptr);
    ~TDOZuDFe() override;

    template <class T = TDOZuDFe, class... A>
    static std::unique_ptr<T> Create(A &&...AArgs)
    {
        auto r = std::make_unique<T>(std::forward<A>(AArgs)...);
        static_cast<TDOZuDFe *>(r.get())->Inicializar();
        return r;
    }

    TDFeSSL *SSL() override { return FSSL.get(); }
    TConfiguracoes &Configuracoes() const { return *FConfiguracoes; }

    TDOZuMail *MAIL() const { return FMAIL.data(); }
    void SetMAIL(TDOZuMail *AValue) { FMAIL = AValue; }
    TDOZuIntegrador *Integrador() const { return FIntegrador.data(); }
    void SetIntegrador(TDOZuIntegrador *AValue) { FIntegrador = AValue; }

    TDFeTransmitEvent OnTransmit;
    TDFeTransmitErrorEvent OnTransmitError;
    TDFeTransmittedEvent OnTransmitted;
    TNotifyEvent OnStatusChange;
    TDFeGerarLogEvent OnGerarLog;
    TDFeSSLAntesDeAssinar OnAntesDeAssinar() const { return FSSL->AntesDeAssinar; }
    void SetOnAntesDeAssinar(const TDFeSSLAntesDeAssinar &AValue) { FSSL->AntesDeAssinar = AValue; }

    // ConteudoXML holds UTF-8 bytes when ConteudoEhUTF8, else Windows-1252 bytes unless it
    // declares UTF-8. The file always lands as UTF-8 with the UTF-8 declaration.
    bool Gravar(const QString &NomeArquivo, const QByteArray &ConteudoXML, const QString &aPath = QString(),
                bool ConteudoEhUTF8 = true);
    void EnviarEmail(const QString &sPara, const QString &sAssunto, const QStringList *sMensagem = nullptr,
                     const QStringList *sCC = nullptr, const QStringList *Anexos = nullptr,
                     const QByteArray *StreamNFe = nullptr, const QString &NomeArq = QString(),
                     const QStringList *sReplyTo = nullptr, const QStringList *sBCC = nullptr);

    void FazerLog(const QString &Msg, bool &Tratado);
    // Logs "ERRO: " + text and raises it, unless the log handler took it.
    void GerarException(const QString &Msg, const Exception *E = nullptr);

    // The catalogue: one section per model, state and environment, versioned service keys.
    virtual void LerParamsIni(bool ApenasSeNaoLido = false);
    void LerServicoChaveDeParams(const QString &NomeSessao, const QString &NomeServico, double &Versao,
                                 QString &URL);
    void LerDeParams(const QString &NomeSessao, const QString &NomeServico, double &Versao, QString &Servico)
    {
        LerServicoChaveDeParams(NomeSessao, NomeServico, Versao, Servico);
    }
    void LerServicoDeParams(const QString &ModeloDFe, const QString &UF, TDOZuTipoAmbiente TipoAmbiente,
                            const QString &NomeServico, double &Versao, QString &URL, QString &Servico,
                            QString &SoapAction);
    void LerServicoDeParams(const QString &ModeloDFe, const QString &UF, TDOZuTipoAmbiente TipoAmbiente,
                            const QString &NomeServico, double &Versao, QString &URL);
    virtual double LerVersaoDeParams(const QString &ModeloDFe, const QString &UF, TDOZuTipoAmbiente TipoAmbiente,
                                     const QString &NomeServico, double VersaoBase);
    virtual QString LerURLDeParams(const QString &ModeloDFe, const QString &UF, TDOZuTipoAmbiente TipoAmbiente,
                                   const QString &NomeServico, double VersaoBase);

    virtual QString NomeSchemaDoServico(const QString &NomeServico);
    virtual QString VersaoDoNomeSchema(const QString &NomeArquivo);
    virtual QString VersaoParaTexto(double Versao);
    virtual double TextoParaVersao(const QString &AVersao);
    virtual void LocalizarSchema(const QString &NomeSchema, double &Versao, QString &Arquivo);

    QString GetNomeModeloDFe() override { return QString(); }
    virtual QString GetNameSpaceURI() { return QString(); }

protected:
    // The creation steps that need the derived class: settings, facade, catalogue.
    virtual void Inicializar();
    virtual std::unique_ptr<TConfiguracoes> CreateConfiguracoes();

    std::unique_ptr<TMemIniFile> FPIniParams;
    bool FPIniParamsCarregado = false;
    QStringList FPSchemasCache;
    QString FPPathSchemasCache;
    QString FSeparadorPathPadrao = QStringLiteral("_v");

private:
    std::unique_ptr<TDFeSSL> FSSL;
    std::unique_ptr<TConfiguracoes> FConfiguracoes;
    QPointer<TDOZuMail> FMAIL;
    QPointer<TDOZuIntegrador> FIntegrador;
};

// A text declares UTF-8 when its first 50 characters say so.
bool XmlDeclaraUTF8(const QByteArray &AXml);
// The bytes as a UTF-8 document with the UTF-8 declaration in front; an earlier
// declaration is dropped. AEhUTF8 false: the bytes are Windows-1252 unless declared UTF-8.
QByteArray ConverterParaXmlUTF8(const QByteArray &AXml, bool AEhUTF8);
