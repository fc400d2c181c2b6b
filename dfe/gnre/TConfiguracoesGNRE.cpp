/*
 * Adds the GNRE settings to the shared configuration classes: the layout version, the folders and
 * the saving options. Assign, GravarIni and LerIni each call the base class first and then handle
 * the fields added here. Both INI directions use the section named by
 * Configuracoes()->SessaoIni(), so the owning configuration must be in place before they run.
 */
#include "dfe/gnre/TConfiguracoesGNRE.h"

#include "TIniFile.h"

namespace {

void GravarBool(TCustomIniFile &AIni, const QString &ASecao, const QString &AChave, bool AValor)
{
    AIni.WriteString(ASecao, AChave, AValor ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace

void TGeralConfGNRE::Assign(const TGeralConf &DeGeralConf)
{
    TGeralConf::Assign(DeGeralConf);
    // The parameter is the base type, so the source may be another component's settings. In that
    // case only the shared part is copied and the version stays.
    if (const auto *De = dynamic_cast<const TGeralConfGNRE *>(&DeGeralConf))
        FVersaoDF = De->FVersaoDF;
}

void TGeralConfGNRE::GravarIni(TCustomIniFile &AIni) const
{
    TGeralConf::GravarIni(AIni);
    // The ordinal is stored, 0 for ve100 and 1 for ve200, so reordering the enumeration would
    // change the meaning of INI files already saved.
    AIni.WriteInteger(Configuracoes()->SessaoIni(), QStringLiteral("VersaoDF"), int(FVersaoDF));
}

void TGeralConfGNRE::LerIni(const TCustomIniFile &AIni)
{
    TGeralConf::LerIni(AIni);
    const int v = AIni.ReadInteger(Configuracoes()->SessaoIni(), QStringLiteral("VersaoDF"), int(FVersaoDF));
    // An ordinal that is no layout keeps the current one.
    if (v == ve100 || v == ve200)
        SetVersaoDF(TVersaoGNRE(v));
}

void TArquivosConfGNRE::Assign(TArquivosConf &DeArquivosConf)
{
    TArquivosConf::Assign(DeArquivosConf);
    const auto *De = dynamic_cast<const TArquivosConfGNRE *>(&DeArquivosConf);
    // A source of another type has no GNRE fields to copy; the shared ones were already taken
    // above.
    if (!De)
        return;
    FEmissaoPathGNRE = De->FEmissaoPathGNRE;
    FSalvarApenasGNREProcessadas = De->FSalvarApenasGNREProcessadas;
    FPathGNRE = De->FPathGNRE;
    FPathArqTXT = De->FPathArqTXT;
    FSalvarTXT = De->FSalvarTXT;
}

void TArquivosConfGNRE::GravarIni(TCustomIniFile &AIni)
{
    TArquivosConf::GravarIni(AIni);
    const QString s = Configuracoes()->SessaoIni();
    GravarBool(AIni, s, QStringLiteral("SalvarApenasGNREProcessadas"), FSalvarApenasGNREProcessadas);
    GravarBool(AIni, s, QStringLiteral("EmissaoPathGNRE"), FEmissaoPathGNRE);
    AIni.WriteString(s, QStringLiteral("PathGNRE"), FPathGNRE);
    AIni.WriteString(s, QStringLiteral("PathArqTXT"), FPathArqTXT);
    GravarBool(AIni, s, QStringLiteral("SalvarTXT"), FSalvarTXT);
}

void TArquivosConfGNRE::LerIni(const TCustomIniFile &AIni)
{
    TArquivosConf::LerIni(AIni);
    const QString s = Configuracoes()->SessaoIni();
    // Each read passes the current value as its default, so a key missing from the INI leaves that
    // setting unchanged. A new setting needs its line here, in GravarIni and in Assign.
    FSalvarApenasGNREProcessadas =
        AIni.ReadBool(s, QStringLiteral("SalvarApenasGNREProcessadas"), FSalvarApenasGNREProcessadas);
    FEmissaoPathGNRE = AIni.ReadBool(s, QStringLiteral("EmissaoPathGNRE"), FEmissaoPathGNRE);
    FPathGNRE = AIni.ReadString(s, QStringLiteral("PathGNRE"), FPathGNRE);
    FPathArqTXT = AIni.ReadString(s, QStringLiteral("PathArqTXT"), FPathArqTXT);
    FSalvarTXT = AIni.ReadBool(s, QStringLiteral("SalvarTXT"), FSalvarTXT);
}

QString TArquivosConfGNRE::GetPathGNRE(TDateTime Data, const QString &cnpj, const QString &aie)
{
    // The configured folder and the literal "GNRE" go to the shared GetPath, together with the
    // taxpayer data and the date.
    return GetPath(FPathGNRE, QStringLiteral("GNRE"), cnpj, aie, Data);
}

std::unique_ptr<TConfiguracoesGNRE> TConfiguracoesGNRE::Create(TDOZuDFeDono *AOwner)
{
    return TConfiguracoes::CreateNomearSessao<TConfiguracoesGNRE>(AOwner, QStringLiteral("GNRe"));
}

std::unique_ptr<TWebServicesConf> TConfiguracoesGNRE::CreateWebServicesConf()
{
    // Starts from the base object and changes only the resource name, so the other web service
    // settings keep what the base gave them.
    auto r = TConfiguracoes::CreateWebServicesConf();
    r->SetResourceName(QStringLiteral("DOZuGNREServicos"));
    return r;
}
