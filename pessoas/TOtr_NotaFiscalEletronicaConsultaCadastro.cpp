/*
 * Asks the SEFAZ taxpayer registry about one CPF or CNPJ and copies the first answer into a plain
 * record. The constructor reads the company's certificate and sets up the NF-e component once;
 * FConsultar tells whether that went through to the end. Consulta then reuses the component for
 * each query, and ConsultaPadrao wraps both steps for the default company. The addresses in
 * Enderecos() are shared by the whole program and are read only during set-up, so they must be
 * filled in before an object is built.
 */
#include "pessoas/TOtr_NotaFiscalEletronicaConsultaCadastro.h"

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TDOZuNFe.h"
#include "TNFeWebServicesServicos.h"
#include "TPZ_Validacao.h"
#include "config/parameters/uTCad_CadastroCertificadoDigital.h"
#include "pessoas/uT_PessoasConfig.h"

namespace {

struct TCertificado {
    QByteArray Pfx;
    QByteArray Senha;
};

// The company's A1 file still in date; the certificate store (TIPO 0) has no counterpart here.
TCertificado CertificadoDaEmpresa(TAbsDataBase *pBase, qint32 pEmpresaID)
{
    TCertificado r;
    TAbsTransactionReadOnly lTrans(pBase, QStringLiteral("ConsultaCadastroSefaz"));
    lTrans.StartTransaction();
    try {
        TAbsQuery q(&lTrans);
        q.SQL().SetText(QStringLiteral(
            "select first 1 CERTIFICADO_BLOB, PASSWORD from CADASTRO_CERT_DIGITAL "
            "where FK_EMPRESA = :EMPRESA and TIPO = 1 and CERTIFICADO_BLOB is not null "
            "and (DATA_VENCIMENTO is null or DATA_VENCIMENTO >= current_date) order by ID"));
        q.ParamByName(QStringLiteral("EMPRESA")).SetValue(Variant(pEmpresaID));
        q.Open();
        // No matching row leaves Pfx empty, which Configurar takes as having no certificate.
        if (!q.Eof()) {
            r.Pfx = q.Field(0).AsBytes();
            r.Senha = TCad_CadastroCertificadoDigital::SenhaDe(q.Field(1).AsString()).toUtf8();
        }
        q.Close();
    } catch (...) {
        // The error goes on to the constructor, which turns it into FConsultar = false.
        lTrans.Rollback();
        throw;
    }
    lTrans.Commit();
    return r;
}

// Compares the whole text after trimming and upper-casing: " Simples Nacional " gives
// CadRegICMS_SIMPLES_NACIONAL, while an empty or unknown text falls through to CadRegICMS_RPA.
int RegimeDe(const QString &pxRegApur)
{
    const QString t = pxRegApur.trimmed().toUpper();
    if (t == QLatin1String("SIMPLES NACIONAL - MEI"))
        return CadRegICMS_Mei;
    if (t == QLatin1String("SIMPLES NACIONAL"))
        return CadRegICMS_SIMPLES_NACIONAL;
    return CadRegICMS_RPA;
}

}  // namespace

TOtr_NotaFiscalEletronicaConsultaCadastro::TEnderecos &TOtr_NotaFiscalEletronicaConsultaCadastro::Enderecos()
{
    static TEnderecos lEnderecos;
    return lEnderecos;
}

TOtr_NotaFiscalEletronicaConsultaCadastro::TOtr_NotaFiscalEletronicaConsultaCadastro(TAbsDataBase *pBase,
                                                                                     qint32 pEmpresaID)
    : FEmpresaID(pEmpresaID)
{
    try {
        Configurar(pBase);
    } catch (...) {
        // The fill of a new party never fails for the registry: it just does not run.
        FConsultar = false;
    }
}

// Defined here and not in the header because unique_ptr needs the complete TDOZuNFe to delete it,
// and the header only declares that class.
TOtr_NotaFiscalEletronicaConsultaCadastro::~TOtr_NotaFiscalEletronicaConsultaCadastro() = default;

void TOtr_NotaFiscalEletronicaConsultaCadastro::Configurar(TAbsDataBase *pBase)
{
    // Stays false until the last line, so an early return or an exception halfway leaves the
    // object answering empty.
    FConsultar = false;
    if (!pBase || FEmpresaID <= 0 || !TSysCfgGlobals::ArvorePrincipal())
        return;
    TCertificado lCertificado = CertificadoDaEmpresa(pBase, FEmpresaID);
    if (lCertificado.Pfx.isEmpty())
        return;
    TSysCfgEmpresa *lEmpresa = GSysCfg()->Empresa(FEmpresaID);
    FDoZuNFE = TDOZuDFe::Create<TDOZuNFe>();
    TConfiguracoesNFe &c = FDoZuNFE->Configuracoes();
    c.Geral().SetSSLLib(libOpenSSL);
    c.Geral().SetModeloDF(moNFe);
    if (!Enderecos().IniServicos.isEmpty())
        c.Arquivos().SetIniServicos(Enderecos().IniServicos);
    if (!Enderecos().PathSchemas.isEmpty())
        c.Arquivos().SetPathSchemas(Enderecos().PathSchemas);
    if (!Enderecos().ArquivoCAs.isEmpty())
        FDoZuNFE->SSL()->SetArquivoCAs(Enderecos().ArquivoCAs);
    // An invalid state is not an error: FUFEmpresa stays empty and only queries that bring their
    // own state can run.
    if (TPZ_Validacao::UFValido(lEmpresa->UF)) {
        FUFEmpresa = lEmpresa->UF.trimmed().toUpper();
        c.WebServices().SetUF(FUFEmpresa);
    }
    // Only ParImpAmb_Homologacao selects the test environment; any other value goes to production.
    c.WebServices().SetAmbiente(lEmpresa->Fiscal()->NFe()->Ambiente == ParImpAmb_Homologacao ? taHomologacao
                                                                                               : taProducao);
    c.Certificados().SetDadosPFX(lCertificado.Pfx);
    c.Certificados().SetSenha(lCertificado.Senha);
    lCertificado.Senha.fill('\0');
    FConsultar = true;
}

TRespostaCadastroSefaz TOtr_NotaFiscalEletronicaConsultaCadastro::Consulta(const QString &pCNPJCPF, const QString &pUF)
{
    TRespostaCadastroSefaz r;
    if (!FConsultar || pCNPJCPF.isEmpty())
        return r;
    // Without a typed state the registry of the company's own state is asked.
    QString lUF = pUF.trimmed().toUpper();
    if (lUF.isEmpty())
        lUF = FUFEmpresa;
    if (!TPZ_Validacao::UFValido(lUF))
        return r;
    try {
        TNFeConsultaCadastro &s = FDoZuNFE->WebServices().ConsultaCadastro();
        // The same service object serves every call, so the earlier query's data is cleared before
        // the new one is filled in.
        s.Clear();
        s.SetUF(lUF);
        if (pCNPJCPF.size() <= 11)
            s.SetCPF(pCNPJCPF);
        else
            s.SetCNPJ(pCNPJCPF);
        // A failed call and an answer without taxpayers end the same way, with an empty record.
        if (!s.Executar() || s.RetConsCad().InfCad().Count() == 0)
            return r;
        // The registry may list several registrations for one document; only the first is used.
        const TInfCadCollectionItem &i = s.RetConsCad().InfCad()[0];
        r.CNPJ = i.CNPJ;
        r.CPF = i.CPF;
        r.Nome = i.xNome;
        r.Fantasia = i.xFant;
        r.InscricaoEstadual = i.IE;
        r.Regime = RegimeDe(i.xRegApur);
        r.CNAE = i.CNAE;
        r.CEP = i.CEP;
        r.UF = i.UF;
        r.Logradouro = i.xLgr;
        r.Numero = i.nro;
        r.Complemento = i.xCpl;
        r.Bairro = i.xBairro;
        r.CodigoMunicipio = i.cMun;
    } catch (...) {
        // Returns a fresh record and not r, which may be half filled when the exception comes.
        return TRespostaCadastroSefaz();
    }
    return r;
}

TRespostaCadastroSefaz TOtr_NotaFiscalEletronicaConsultaCadastro::ConsultaPadrao(const QString &pCNPJCPF,
                                                                                 const QString &pUF)
{
    TSysCfgGeral *lGeral = ConfiguracaoGeral();
    if (!lGeral)
        return TRespostaCadastroSefaz();
    // Each call builds its own object, so the certificate and settings are read again every time
    // and a change to them counts from the next query.
    TOtr_NotaFiscalEletronicaConsultaCadastro lConsulta(TBaseDadosPadrao::BD(), lGeral->CfgDefault()->EmpresaId);
    return lConsulta.Consulta(pCNPJCPF, pUF);
}
