/*
 * Prepares a fiscal-document component for one company. SetCfg first runs SetCfgPrincipal, which
 * reads the company's settings row into FDadosConsulta and applies environment, services, schemas,
 * folders and proxy, and then SetCfgCertificado, which tries the company's unexpired certificates
 * until one loads. Database work runs in short transactions of its own, so the object's
 * transaction must not be open already when SetCfg is called. Installation-wide paths come from
 * environment variables held in one shared TInstalacaoSefaz. If no certificate loads, the call
 * ends in an exception, with the general settings already applied.
 */
#include "emission/TOtr_DfeSetCfgDOZu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>

#include "DOZuDFe.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TExceptionBancoDados.h"
#include "TPZ_Validacao.h"
#include "config/files/TCfgArquivosIni.h"
#include "config/files/TProxyCfgIni.h"
#include "config/parameters/uTCad_CadastroCertificadoDigital.h"
#include "uT_TipoComumException.h"

namespace {

// An unset variable and a blank one both give an empty string, which SetCfgPrincipal takes as "not
// configured".
QString Ambiente(const char *pNome)
{
    return qEnvironmentVariable(pNome).trimmed();
}

// The settings row: the company, its billing address's state and its print parameters.
constexpr const char *kSqlDados =
    "select U.UF, P.NFE_AMBIENTE, P.NFCE_AMBIENTE, P.NFSE_AMBIENTE, P.NFE_VERSAO, P.NFCE_VERSAO, "
    "P.NFE_DIRETORIO_REPOSITORIO, P.NFCE_DIRETORIO_REPOSITORIO, P.NFSE_DIRETORIO_REPOSITORIO, "
    "P.IDENTIFICADO_CSC, P.ID_TOKEN, P.NFE_CODIGO_CSRT, P.NFE_ID_CSRT, P.NFE_FORMATO_IMPRESSAO_DANFE, "
    "P.NFE_DIRETORIO_LOGO_EMPRESA, P.NFSE_USUARIO_WEB, P.NFSE_SENHA_WEB, P.NFSE_FRASE_SECRETA_WEB, "
    "P.NFSE_INCENTIVADOR_CULTURAL, P.NFSE_REGIME_ESPECIAL "
    "from CADASTRO C "
    "left join CADASTRO_ENDERECO E on E.FK_CADASTRO = C.ID and E.TIPO_ENDERECO = :FATURA "
    "left join PARAMETROS_IMPRESSO P on P.FK_EMPRESA = C.ID "
    "left join UF_MUNICIPIO_IBGE U on U.ID = E.FK_UF_MUNICIPIO_IBGE "
    "where C.ID = :EMPRESAID";

// One certificate row copied into memory, so that the read is over before loading starts, which
// may itself write to the table. A Tipo of -1 stands for null and matches neither kind of
// certificate.
struct TLinhaCertificado {
    qint32 Id = 0;
    int Tipo = -1;
    QString NumeroSerie, Path, Senha;
    QByteArray Blob;
    bool BlobNulo = true;
    bool VencimentoNulo = true;
};

// Runs pAcao inside the object's transaction, committing on success and rolling back on failure.
template <class F>
void NaTransacao(TAbsTransaction *pTrans, F pAcao)
{
    // Started outside the try, so a transaction that couldn't start isn't rolled back.
    pTrans->StartTransaction();
    try {
        pAcao();
    } catch (...) {
        pTrans->Rollback();
        throw;
    }
    pTrans->Commit();
}

// A write every workstation makes alike at its first configuration (the certificate's copy
// into its row, its expiry date): when another workstation is making it at the same moment,
// that one's write serves and this one goes on.
template <class F>
void NaTransacaoSeLivre(TAbsTransaction *pTrans, F pAcao)
{
    try {
        NaTransacao(pTrans, pAcao);
    } catch (const TExceptionBancoDados &e) {
        // NaTransacao has already rolled back by now. An update or lock conflict is dropped, and
        // other database errors continue to the caller.
        if (e.Tipo() != TTipoErroBanco::ConflitoAtualizacao && e.Tipo() != TTipoErroBanco::ConflitoBloqueio)
            throw;
    }
}

} // namespace

TInstalacaoSefaz &TInstalacaoSefaz::Atual()
{
    // Filled from the environment on the first call and kept for the life of the process. Later
    // changes to the variables are seen after Recarregar.
    static TInstalacaoSefaz lAtual = [] {
        TInstalacaoSefaz r;
        r.IniServicos = Ambiente("ZELNAR_SEFAZ_SERVICOS");
        r.IniServicosGTIN = Ambiente("ZELNAR_SEFAZ_SERVICOS_GTIN");
        r.PathSchemas = Ambiente("ZELNAR_SEFAZ_SCHEMAS");
        r.ArquivoCAs = Ambiente("ZELNAR_SEFAZ_CAS");
        r.IniServicosGNRE = Ambiente("ZELNAR_GNRE_SERVICOS");
        r.PathSchemasGNRE = Ambiente("ZELNAR_GNRE_SCHEMAS");
        return r;
    }();
    return lAtual;
}

void TInstalacaoSefaz::Recarregar()
{
    // Writes into the same object, so references obtained earlier stay valid and see the new
    // values. A setting added to the class must be read both here and in Atual.
    TInstalacaoSefaz &a = Atual();
    a.IniServicos = Ambiente("ZELNAR_SEFAZ_SERVICOS");
    a.IniServicosGTIN = Ambiente("ZELNAR_SEFAZ_SERVICOS_GTIN");
    a.PathSchemas = Ambiente("ZELNAR_SEFAZ_SCHEMAS");
    a.ArquivoCAs = Ambiente("ZELNAR_SEFAZ_CAS");
    a.IniServicosGNRE = Ambiente("ZELNAR_GNRE_SERVICOS");
    a.PathSchemasGNRE = Ambiente("ZELNAR_GNRE_SCHEMAS");
}

TOtr_DfeSetCfgDOZu::TOtr_DfeSetCfgDOZu(TBaseOwner AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase) {}

TOtr_DfeSetCfgDOZu::~TOtr_DfeSetCfgDOZu() = default;

Variant TOtr_DfeSetCfgDOZu::Dado(const QString &pColuna) const
{
    // A column that wasn't read looks the same as a null one, so a company without a row is
    // treated as having no settings.
    return FDadosConsulta.value(pColuna, Variant::Null());
}

QString TOtr_DfeSetCfgDOZu::Texto(const QString &pColuna) const
{
    const Variant v = Dado(pColuna);
    return v.IsNull() || v.IsEmpty() ? QString() : v.AsString();
}

int TOtr_DfeSetCfgDOZu::Inteiro(const QString &pColuna) const
{
    const Variant v = Dado(pColuna);
    // Null becomes 0, and for the environment columns 0 is a real choice: a company without
    // NFE_AMBIENTE is configured for production.
    return v.IsNull() || v.IsEmpty() ? 0 : v.AsInteger();
}

QString TOtr_DfeSetCfgDOZu::PastaOuDocumentos(const QString &pPasta)
{
    const QString lPasta = pPasta.trimmed();
    // mkpath creates missing folders and also succeeds when the folder exists. A blank path or one
    // that can't be created falls back to the documents folder.
    if (!lPasta.isEmpty() && QDir().mkpath(lPasta))
        return lPasta;
    return TPZ_Sistema::GetMeusDomentosDir();
}

void TOtr_DfeSetCfgDOZu::SetCfg(TDOZuDFe *pDOZu, qint32 &pEmpresaId)
{
    FEmpresaID = pEmpresaId;
    // If this step throws, the certificate step isn't reached and the certificate already in the
    // component stays loaded.
    SetCfgPrincipal(pDOZu, pEmpresaId);
    SetCfgCertificado(pDOZu, FEmpresaID);
}

void TOtr_DfeSetCfgDOZu::CarregarDados(qint32 pEmpresaId)
{
    // Cleared first, so a company without a row doesn't inherit the settings of the one configured
    // before it.
    FDadosConsulta.clear();
    NaTransacao(Transaction(), [&] {
        TAbsQuery q(Transaction());
        q.SQL().SetText(QString::fromLatin1(kSqlDados));
        q.ParamByName(QStringLiteral("FATURA")).SetAsInteger(0);
        q.ParamByName(QStringLiteral("EMPRESAID")).SetAsInteger(pEmpresaId);
        q.Open();
        // Just the first row is kept. The outer joins let a company without address or print
        // parameters still return a row, with nulls in those columns.
        if (!q.Eof())
            for (int i = 0; i < q.FieldCount(); ++i)
                FDadosConsulta.insert(q.Field(i).FieldName(), q.Field(i).AsVariant());
        q.Close();
    });
}

void TOtr_DfeSetCfgDOZu::SetCfgPrincipal(TDOZuDFe *pDOZu, qint32 pEmpresaId)
{
    CarregarDados(pEmpresaId);
    TConfiguracoes &c = pDOZu->Configuracoes();

    // Refused before anything of the component changes.
    const int lAmbiente = Inteiro(QStringLiteral("NFE_AMBIENTE"));
    if (lAmbiente == 0 && TPZ_Validacao::HomologacaoOnly())
        throw TExceptionValidacao(QString::fromUtf8(kProducaoNaBaseDeTeste));
    // A value other than 0 and 1 leaves the component's environment as it was.
    if (lAmbiente == 0)
        c.WebServices().SetAmbiente(taProducao);
    else if (lAmbiente == 1)
        c.WebServices().SetAmbiente(taHomologacao);

    c.Geral().SetFormaEmissao(teNormal);
    c.Geral().SetSalvar(true);
    c.Geral().SetRetirarAcentos(true);

    c.WebServices().SetUF(Texto(QStringLiteral("UF")).trimmed());
    c.WebServices().SetVisualizar(false);
    c.WebServices().SetSSLType(LT_TLSv1_2);
    c.WebServices().SetTimeOut(5000);
    c.WebServices().SetTentativas(5);
    c.WebServices().SetIntervaloTentativas(500);

    // The official schemas are where the installation put them; there is no Windows drive
    // to copy them to, so no background copy runs.
    const TInstalacaoSefaz &lInstalacao = TInstalacaoSefaz::Atual();
    // The component's own model picks the files. GNRE has its own schemas and service catalogue;
    // GTIN has its own catalogue but shares the general schema folder.
    const QString lModelo = pDOZu->GetNomeModeloDFe();
    const bool lGNRE = lModelo == QLatin1String("GNRE");
    const QString lSchemas = lGNRE ? lInstalacao.PathSchemasGNRE : lInstalacao.PathSchemas;
    c.Arquivos().SetPathSchemas(lSchemas.isEmpty()
                                    ? TCfgArquivosIni::PastaExecutavel() +
                                          (lGNRE ? QStringLiteral("/Schemas/GNRE/") : QStringLiteral("/Schemas/"))
                                    : lSchemas);
    // The catalogue of the installation's setting, else the built-in one.
    if (lModelo == QLatin1String("GTIN"))
        c.Arquivos().SetIniServicos(lInstalacao.IniServicosGTIN);
    else if (lGNRE)
        c.Arquivos().SetIniServicos(lInstalacao.IniServicosGNRE);
    else
        c.Arquivos().SetIniServicos(lInstalacao.IniServicos);
    // Without this setting the component keeps the certificate authorities it already has.
    if (!lInstalacao.ArquivoCAs.isEmpty())
        pDOZu->SSL()->SetArquivoCAs(lInstalacao.ArquivoCAs);

    // The stored number is converted as it stands, without a range check, and a null column counts
    // as 0.
    FNFeVersao = TNfeLayoutVersao(Inteiro(QStringLiteral("NFE_VERSAO")));
    FNFCeVersao = TNFCeLayoutVersao(Inteiro(QStringLiteral("NFCE_VERSAO")));

    FNFeRepositorio = PastaOuDocumentos(Texto(QStringLiteral("NFE_DIRETORIO_REPOSITORIO")));
    FNFCeRepositorio = PastaOuDocumentos(Texto(QStringLiteral("NFCE_DIRETORIO_REPOSITORIO")));
    FNFSeRepositorio = PastaOuDocumentos(Texto(QStringLiteral("NFSE_DIRETORIO_REPOSITORIO")));

    // The component saves to the NF-e folder whatever its model is. The NFC-e and NFS-e folders
    // are just kept in their fields.
    c.Arquivos().SetPathSalvar(FNFeRepositorio);
    c.Arquivos().SetSalvar(true);
    c.Arquivos().SetSepararPorCNPJ(true);
    c.Arquivos().SetSepararPorMes(true);
    c.Arquivos().SetSepararPorModelo(true);

    FNFeAmbiente = TNFEParImpIndentAmbiente(lAmbiente);
    // Recorded but not applied: the component's environment was set above from NFE_AMBIENTE alone.
    FNFCeAmbiente = TNFEParImpIndentAmbiente(Inteiro(QStringLiteral("NFCE_AMBIENTE")));
    FNFSeAmbiente = TNFEParImpIndentAmbiente(Inteiro(QStringLiteral("NFSE_AMBIENTE")));

    const TProxyConfigs lProxy = TProxyCfgIni::RetornaConfigsProxy();
    // With the proxy switched off nothing is written, so proxy values set on the component earlier
    // remain.
    if (lProxy.Proxy_Utiliza) {
        c.WebServices().SetProxyHost(lProxy.Proxy_Host);
        c.WebServices().SetProxyPort(QString::number(lProxy.Proxy_port));
        c.WebServices().SetProxyUser(lProxy.Proxy_user);
        c.WebServices().SetProxyPass(lProxy.Proxy_pass);
    }
    // The Windows Internet settings the layout needs have no counterpart here.
}

// Returns false when no usable file can be had, and the caller then goes on to the next
// certificate. A file at the stored path is preferred, and the copy in the row is the fallback.
bool TOtr_DfeSetCfgDOZu::CarregarArquivo(TDOZuDFe *pDOZu, qint32 pId, const QString &pPath, const QByteArray &pBlob,
                                        bool pBlobNulo, const QString &pSenha)
{
    TConfiguracoes &c = pDOZu->Configuracoes();
    c.Geral().SetSSLLib(libOpenSSL);
    QString lArquivo = pPath.trimmed();
    // The second test rejects a path that names a folder, which exists as well.
    if (!QFileInfo::exists(lArquivo) || !QFileInfo(lArquivo).isFile()) {
        if (pBlob.isEmpty())
            return false;
        // The certificate goes to the user's temporary folder, readable by its owner only
        // from its first byte, and replaces the file in one step: another session of this
        // user may be loading the same certificate at that moment.
        lArquivo = TPZ_Sistema::GetTempDir() + QString::number(pId) + QStringLiteral(".pfx");
        // Created beside its target because a rename replaces a file in one step only within one
        // file system. On the early returns the temporary file is removed automatically.
        QTemporaryFile f(lArquivo + QStringLiteral(".XXXXXX"));
        if (!f.open() || f.write(pBlob) != pBlob.size() || !f.flush())
            return false;
        f.close();
        if (std::rename(QFile::encodeName(f.fileName()).constData(), QFile::encodeName(lArquivo).constData()) != 0)
            return false;
        // The file now lives under its final name, so there is no temporary file left to remove.
        f.setAutoRemove(false);
    } else if (pBlobNulo) {
        // Every workstation gets the file through the row from now on.
        QFile f(lArquivo);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const QByteArray lDados = f.readAll();
        // Tells the handler in SetCfgCertificado that a failure came from this write, which ends
        // the search instead of moving on to the next certificate.
        FGravandoBlob = true;
        NaTransacaoSeLivre(Transaction(), [&] {
            TAbsQuery q(Transaction());
            // The null test in the update keeps a copy that another workstation stored since the
            // row was read.
            q.SQL().SetText(QStringLiteral("update CADASTRO_CERT_DIGITAL set CERTIFICADO_BLOB = :FILENAME where ID = :ID "
                                           "and CERTIFICADO_BLOB is null"));
            q.ParamByName(QStringLiteral("FILENAME")).SetAsBlob(lDados);
            q.ParamByName(QStringLiteral("ID")).SetAsInteger(pId);
            q.ExecSQL();
        });
        FGravandoBlob = false;
    }
    // File and password must both be in place before CarregarCertificado, which loads with the
    // current settings.
    c.Certificados().SetArquivoPFX(lArquivo);
    QByteArray lSenha = pSenha.toUtf8();
    c.Certificados().SetSenha(lSenha);
    lSenha.fill('\0');
    pDOZu->SSL()->CarregarCertificado();
    return true;
}

void TOtr_DfeSetCfgDOZu::SetCfgCertificado(TDOZuDFe *pDOZu, qint32 pEmpresaId)
{
    TConfiguracoes &c = pDOZu->Configuracoes();
    // Removes what an earlier company or a failed attempt left behind, so that a serial number
    // from one certificate can't combine with the file or password of another.
    const auto lLimpar = [&] {
        pDOZu->SSL()->DescarregarCertificado();
        c.Certificados().SetNumeroSerie(QString());
        c.Certificados().SetArquivoPFX(QString());
        c.Certificados().SetDadosPFX(QByteArray());
        c.Certificados().SetSenha(QByteArray());
    };
    lLimpar();

    QList<TLinhaCertificado> lLinhas;
    // This transaction ends before the loop below, because storing the file or the expiry date
    // starts another one on the same object.
    NaTransacao(Transaction(), [&] {
        TAbsQuery q(Transaction());
        q.SQL().SetText(QStringLiteral(
            "select ID, TIPO, NFE_CERTIFICADO_NRO_SERIE, PATH, PASSWORD, CERTIFICADO_BLOB, DATA_VENCIMENTO "
            "from CADASTRO_CERT_DIGITAL where FK_EMPRESA = :EMPRESA "
            "and (DATA_VENCIMENTO is null or DATA_VENCIMENTO >= current_date)"));
        q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(pEmpresaId);
        q.Open();
        while (!q.Eof()) {
            TLinhaCertificado l;
            l.Id = q.FieldByName(QStringLiteral("ID")).AsInteger();
            // Null can't be read as 0 here, since 0 is the type of the program's store.
            l.Tipo = q.FieldByName(QStringLiteral("TIPO")).IsNull() ? -1 : q.FieldByName(QStringLiteral("TIPO")).AsInteger();
            l.NumeroSerie = q.FieldByName(QStringLiteral("NFE_CERTIFICADO_NRO_SERIE")).AsString();
            l.Path = q.FieldByName(QStringLiteral("PATH")).AsString();
            l.Senha = q.FieldByName(QStringLiteral("PASSWORD")).AsString();
            // Null and empty are kept apart: a null blob makes CarregarArquivo copy the file into
            // the row, and an empty one does not. Neither can replace a missing file.
            l.BlobNulo = q.FieldByName(QStringLiteral("CERTIFICADO_BLOB")).IsNull();
            l.Blob = l.BlobNulo ? QByteArray() : q.FieldByName(QStringLiteral("CERTIFICADO_BLOB")).AsBytes();
            l.VencimentoNulo = q.FieldByName(QStringLiteral("DATA_VENCIMENTO")).IsNull();
            lLinhas << l;
            q.Next();
        }
        q.Close();
    });

    for (const TLinhaCertificado &l : std::as_const(lLinhas)) {
        // The try sits inside the loop, so a wrong password or a damaged file costs just that
        // certificate and the next one is tried.
        try {
            bool lTentou = false;
            const QString lSenha = TCad_CadastroCertificadoDigital::SenhaDe(l.Senha);
            // A type 0 certificate is chosen by its serial number and a type 1 certificate by its
            // file. Other types leave lTentou false and are passed over.
            if (l.Tipo == 0) {
                // The program's store: the PKCS#12 files of its folder and the tokens present.
                c.Geral().SetSSLLib(libWinCrypt);
                // Through a proxy the store's certificates go out as the Windows program's WinINet did.
                c.Geral().SetSSLHttpLib(TProxyCfgIni::RetornaConfigsProxy().Proxy_Utiliza ? httpWinINet : httpWinHttp);
                c.Certificados().SetNumeroSerie(l.NumeroSerie);
                QByteArray lClara = lSenha.toUtf8();
                c.Certificados().SetSenha(lClara);
                lClara.fill('\0');
                pDOZu->SSL()->CarregarCertificado();
                lTentou = true;
            } else if (l.Tipo == 1) {
                lTentou = CarregarArquivo(pDOZu, l.Id, l.Path, l.Blob, l.BlobNulo, lSenha);
            }
            // Loading without an exception isn't enough: the component must also report a
            // certificate as read, or the next row is tried.
            if (!lTentou || !pDOZu->SSL()->CertificadoLido()) {
                lLimpar();
                continue;
            }
            // With the date stored, the select above can leave the certificate out once it has
            // expired. A failure other than a conflict goes to the handler below, which unloads
            // this certificate and tries the next.
            if (l.VencimentoNulo) {
                const TDateTime lVencimento = pDOZu->SSL()->CertDataVenc();
                NaTransacaoSeLivre(Transaction(), [&] {
                    TAbsQuery q(Transaction());
                    q.SQL().SetText(
                        QStringLiteral("update CADASTRO_CERT_DIGITAL set DATA_VENCIMENTO = :VENCIMENTO where ID = :ID"));
                    q.ParamByName(QStringLiteral("VENCIMENTO")).SetAsDate(lVencimento);
                    q.ParamByName(QStringLiteral("ID")).SetAsInteger(l.Id);
                    q.ExecSQL();
                });
            }
            // The first certificate that loads wins and stays in the component; the rows after it
            // aren't tried.
            return;
        } catch (const std::exception &) {
            lLimpar();
            // A failed copy of the file into its row was rolled back and ends the choice.
            if (FGravandoBlob) {
                // Reset before the rethrow, so that a later call doesn't mistake an ordinary
                // loading failure for a failed write.
                FGravandoBlob = false;
                throw;
            }
        }
    }
    // Reached when the company has no unexpired certificate or none of them loaded. The component
    // has been cleared by then and holds none.
    throw TExceptionValidacao(QString::fromUtf8(kSemCertificado));
}
