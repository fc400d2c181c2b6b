#pragma once
#include <QHash>
#include <QString>

#include "TBase.h"
#include "TPZ_Sistema.h"
#include "Variant.h"
#include "config/uT_SysCfgTipos.h"

class TDOZuDFe;

// Where this installation's fiscal components find the SEFAZ services, the official
// schemas and the roots a server must chain to. Read once from the environment
// (ZELNAR_SEFAZ_SERVICOS, ZELNAR_SEFAZ_SERVICOS_GTIN, ZELNAR_SEFAZ_SCHEMAS,
// ZELNAR_SEFAZ_CAS, and for the GNRE component ZELNAR_GNRE_SERVICOS and ZELNAR_GNRE_SCHEMAS);
// an empty value keeps the built-in catalogue, the "Schemas" folder (the GNRE's
// "Schemas/GNRE") beside the program and the system's roots.
struct TInstalacaoSefaz {
    QString IniServicos;
    QString IniServicosGTIN;
    QString PathSchemas;
    QString ArquivoCAs;
    QString IniServicosGNRE;
    QString PathSchemasGNRE;

    static TInstalacaoSefaz &Atual();
    // Back to what the environment says.
    static void Recarregar();
};

// Applies one company's fiscal settings and digital certificate to a fiscal-document
// component: environment, state, time-outs, folders, proxy, TLS and signing libraries,
// and the first certificate of CADASTRO_CERT_DIGITAL that loads. The NF-e and NFS-e
// set-ups derive from it and read further columns of the row it keeps.
class TOtr_DfeSetCfgDOZu : public TBase {
public:
    explicit TOtr_DfeSetCfgDOZu(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TOtr_DfeSetCfgDOZu() override;

    // The company's settings, then its certificate; every failure reaches the caller.
    void SetCfg(TDOZuDFe *pDOZu, qint32 &pEmpresaId);
    virtual void SetCfgPrincipal(TDOZuDFe *pDOZu, qint32 pEmpresaId);
    void SetCfgCertificado(TDOZuDFe *pDOZu, qint32 pEmpresaId);

    qint32 EmpresaID() const { return FEmpresaID; }
    QString NFeRepositorio() const { return FNFeRepositorio; }
    QString NFCeRepositorio() const { return FNFCeRepositorio; }
    QString NFSeRepositorio() const { return FNFSeRepositorio; }
    TNFEParImpIndentAmbiente NFeAmbiente() const { return FNFeAmbiente; }
    TNFEParImpIndentAmbiente NFCeAmbiente() const { return FNFCeAmbiente; }
    TNFEParImpIndentAmbiente NFSeAmbiente() const { return FNFSeAmbiente; }
    TNfeLayoutVersao NFeVersao() const { return FNFeVersao; }
    TNFCeLayoutVersao NFCeVersao() const { return FNFCeVersao; }

    // A column of the last company's settings row; Null when absent or null.
    Variant Dado(const QString &pColuna) const;
    QString Texto(const QString &pColuna) const;
    // A null column reads as 0.
    int Inteiro(const QString &pColuna) const;

    // The folder, created with its parents when missing; the Documents folder when it is
    // blank or cannot be made.
    static QString PastaOuDocumentos(const QString &pPasta);

    static constexpr const char *kSemCertificado =
        "Nenhum certificado digital foi localizado!\rVerifique as configurações dos certificados digitais cadastrados!";
    static constexpr const char *kProducaoNaBaseDeTeste = "Não é permitido gerar no ambiente de produção nessa Base!";

protected:
    QHash<QString, Variant> FDadosConsulta;
    qint32 FEmpresaID = 0;
    TNfeLayoutVersao FNFeVersao = TNfeLy_Versao400;
    TNFCeLayoutVersao FNFCeVersao = TNfceLy_Versao400;
    QString FNFeRepositorio, FNFCeRepositorio, FNFSeRepositorio;
    TNFEParImpIndentAmbiente FNFeAmbiente = ParImpAmb_Homologacao;
    TNFEParImpIndentAmbiente FNFCeAmbiente = ParImpAmb_Homologacao;
    TNFEParImpIndentAmbiente FNFSeAmbiente = ParImpAmb_Homologacao;

private:
    void CarregarDados(qint32 pEmpresaId);
    bool FGravandoBlob = false;
    bool CarregarArquivo(TDOZuDFe *pDOZu, qint32 pId, const QString &pPath, const QByteArray &pBlob, bool pBlobNulo,
                         const QString &pSenha);
};
