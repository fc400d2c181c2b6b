#pragma once
#include <QString>
#include <memory>

#include "DOZuDFeConfiguracoes.h"
#include "dznConversaoNFe.h"

// The NF-e component's settings: the fiscal-document settings plus the model, version and
// CSC it emits with, and the folders of documents, events and number voidings.

class TConfiguracoesNFe;

class TGeralConfNFe : public TGeralConf {
public:
    explicit TGeralConfNFe(TConfiguracoes *AConfiguracoes);

    void Assign(const TGeralConf &DeGeralConf) override;
    void GravarIni(TCustomIniFile &AIni) const override;
    void LerIni(const TCustomIniFile &AIni) override;

    TdznModeloDF ModeloDF() const { return FModeloDF; }
    // Also sets ModeloDFCodigo (55 or 65).
    void SetModeloDF(TdznModeloDF AValue);
    int ModeloDFCodigo() const { return FModeloDFCodigo; }
    TdznVersaoDF VersaoDF() const { return FVersaoDF; }
    void SetVersaoDF(TdznVersaoDF AValue) { FVersaoDF = AValue; }
    bool AtualizarXMLCancelado() const { return FAtualizarXMLCancelado; }
    void SetAtualizarXMLCancelado(bool AValue) { FAtualizarXMLCancelado = AValue; }
    QString IdCSC() const { return FIdCSC; }
    // Held as six digits: "1" is "000001", a text that is no number "000000".
    void SetIdCSC(const QString &AValue);
    // The company's secret for the NFC-e QR code: never log or show it.
    QString CSC() const { return FCSC; }
    void SetCSC(const QString &AValue);
    TdznVersaoQrCode VersaoQRCode() const { return FVersaoQRCode; }
    void SetVersaoQRCode(TdznVersaoQrCode AValue) { FVersaoQRCode = AValue; }
    bool CamposFatObrigatorios() const { return FCamposFatObrigatorios; }
    void SetCamposFatObrigatorios(bool AValue) { FCamposFatObrigatorios = AValue; }
    TForcarGeracaoTag ForcarGerarTagRejeicao938() const { return FForcarGerarTagRejeicao938; }
    void SetForcarGerarTagRejeicao938(TForcarGeracaoTag AValue) { FForcarGerarTagRejeicao938 = AValue; }
    TForcarGeracaoTag ForcarGerarTagRejeicao906() const { return FForcarGerarTagRejeicao906; }
    void SetForcarGerarTagRejeicao906(TForcarGeracaoTag AValue) { FForcarGerarTagRejeicao906 = AValue; }

private:
    TdznModeloDF FModeloDF = moNFe;
    int FModeloDFCodigo = 55;
    TdznVersaoDF FVersaoDF = ve400;
    bool FAtualizarXMLCancelado = false;
    QString FIdCSC;
    QString FCSC;
    TdznVersaoQrCode FVersaoQRCode = veqr200;
    bool FCamposFatObrigatorios = true;
    TForcarGeracaoTag FForcarGerarTagRejeicao938 = fgtNunca;
    TForcarGeracaoTag FForcarGerarTagRejeicao906 = fgtNunca;
};

class TArquivosConfNFe : public TArquivosConf {
public:
    explicit TArquivosConfNFe(TConfiguracoes *AConfiguracoes);

    void Assign(TArquivosConf &DeArquivosConf) override;
    void GravarIni(TCustomIniFile &AIni) override;
    void LerIni(const TCustomIniFile &AIni) override;

    // Modelo 55 or 65 names the folder "NFe" or "NFCe"; 0 takes the component's model.
    QString GetPathNFe(TDateTime Data = 0, const QString &CNPJ = QString(), const QString &IE = QString(),
                       int Modelo = 0);
    // Dated by the current date, whatever the voided numbers' dates.
    QString GetPathInu(const QString &CNPJ = QString(), const QString &IE = QString(),
                       const QString &ModeloDescr = QString());
    QString GetPathEvento(TDOZuTipoEvento tipoEvento, const QString &CNPJ = QString(),
                          const QString &IE = QString(), TDateTime Data = 0);

    bool EmissaoPathNFe() const { return FEmissaoPathNFe; }
    void SetEmissaoPathNFe(bool AValue) { FEmissaoPathNFe = AValue; }
    bool SalvarEvento() const { return FSalvarEvento; }
    void SetSalvarEvento(bool AValue) { FSalvarEvento = AValue; }
    bool SalvarApenasNFeProcessadas() const { return FSalvarApenasNFeProcessadas; }
    void SetSalvarApenasNFeProcessadas(bool AValue) { FSalvarApenasNFeProcessadas = AValue; }
    bool NormatizarMunicipios() const { return FNormatizarMunicipios; }
    void SetNormatizarMunicipios(bool AValue) { FNormatizarMunicipios = AValue; }
    QString PathNFe() const { return FPathNFe; }
    void SetPathNFe(const QString &AValue) { FPathNFe = AValue; }
    QString PathInu() const { return FPathInu; }
    void SetPathInu(const QString &AValue) { FPathInu = AValue; }
    QString PathEvento() const { return FPathEvento; }
    void SetPathEvento(const QString &AValue) { FPathEvento = AValue; }
    QString PathArquivoMunicipios() const { return FPathArquivoMunicipios; }
    void SetPathArquivoMunicipios(const QString &AValue) { FPathArquivoMunicipios = AValue; }

private:
    bool FEmissaoPathNFe = false;
    bool FSalvarEvento = false;
    bool FSalvarApenasNFeProcessadas = false;
    bool FNormatizarMunicipios = false;
    QString FPathNFe, FPathInu, FPathEvento, FPathArquivoMunicipios;
};

// Create gives the INI section "NFe"; CreateNomearSessao another. Both go through the base
// factories, so Geral and Arquivos are the NF-e parts, and the base Assign copies them with
// their own Assign.
class TConfiguracoesNFe : public TConfiguracoes {
public:
    using TConfiguracoes::TConfiguracoes;

    static std::unique_ptr<TConfiguracoesNFe> Create(TDOZuDFeDono *AOwner = nullptr)
    {
        return CreateNomearSessao(AOwner, QStringLiteral("NFe"));
    }
    static std::unique_ptr<TConfiguracoesNFe> CreateNomearSessao(TDOZuDFeDono *AOwner, const QString &aSessaoIni)
    {
        return TConfiguracoes::CreateNomearSessao<TConfiguracoesNFe>(AOwner, aSessaoIni);
    }

    TGeralConfNFe &Geral() const { return static_cast<TGeralConfNFe &>(TConfiguracoes::Geral()); }
    TArquivosConfNFe &Arquivos() const { return static_cast<TArquivosConfNFe &>(TConfiguracoes::Arquivos()); }

protected:
    std::unique_ptr<TGeralConf> CreateGeralConf() override;
    std::unique_ptr<TWebServicesConf> CreateWebServicesConf() override;
    std::unique_ptr<TArquivosConf> CreateArquivosConf() override;
};
