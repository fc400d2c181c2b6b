/*
 * Narrows the base settings tree to the GNRE kind. TConfiguracoesGNRE overrides the factories so
 * that the tree is filled with the GNRE parts, and its getters cast the base references back to
 * those types. The general and folder parts add their own fields and override Assign, LerIni and
 * GravarIni together, so a new setting has to be carried through all three or it is lost on a
 * copy, a load or a save.
 */
#pragma once
#include <memory>

#include "DOZuDFeConfiguracoes.h"
#include "dfe/gnre/DOZuGNREConversao.h"

// The GNRE component's settings: the fiscal-document settings in the INI section "GNRe",
// the layout version and the folders of guide and result files. The built-in service
// table is "DOZuGNREServicos".

class TGeralConfGNRE : public TGeralConf {
public:
    using TGeralConf::TGeralConf;

    void Assign(const TGeralConf &DeGeralConf) override;
    void GravarIni(TCustomIniFile &AIni) const override;
    void LerIni(const TCustomIniFile &AIni) override;

    TVersaoGNRE VersaoDF() const { return FVersaoDF; }
    void SetVersaoDF(TVersaoGNRE AValue) { FVersaoDF = AValue; }

private:
    // TDOZuGNRE converts this to a number and passes it as the wanted version whenever it looks up
    // a service.
    TVersaoGNRE FVersaoDF = ve100;
};

class TArquivosConfGNRE : public TArquivosConf {
public:
    using TArquivosConf::TArquivosConf;

    void Assign(TArquivosConf &DeArquivosConf) override;
    void GravarIni(TCustomIniFile &AIni) override;
    void LerIni(const TCustomIniFile &AIni) override;

    // The folder of the guide files of an issuer and date, created when missing.
    QString GetPathGNRE(TDateTime Data = 0, const QString &cnpj = QString(), const QString &aie = QString());

    bool EmissaoPathGNRE() const { return FEmissaoPathGNRE; }
    void SetEmissaoPathGNRE(bool AValue) { FEmissaoPathGNRE = AValue; }
    bool SalvarApenasGNREProcessadas() const { return FSalvarApenasGNREProcessadas; }
    void SetSalvarApenasGNREProcessadas(bool AValue) { FSalvarApenasGNREProcessadas = AValue; }
    QString PathGNRE() const { return FPathGNRE; }
    // Stored as given; the folder is neither checked nor created here.
    void SetPathGNRE(const QString &AValue) { FPathGNRE = AValue; }
    QString PathArqTXT() const { return FPathArqTXT; }
    void SetPathArqTXT(const QString &AValue) { FPathArqTXT = AValue; }
    bool SalvarTXT() const { return FSalvarTXT; }
    void SetSalvarTXT(bool AValue) { FSalvarTXT = AValue; }

private:
    bool FEmissaoPathGNRE = false;
    bool FSalvarApenasGNREProcessadas = false;
    QString FPathGNRE;
    QString FPathArqTXT;
    bool FSalvarTXT = false;
};

class TConfiguracoesGNRE : public TConfiguracoes {
public:
    using TConfiguracoes::TConfiguracoes;

    // The caller owns the result. C++ does not dispatch to the factory overrides below from a base
    // constructor, only once the base part is built.
    static std::unique_ptr<TConfiguracoesGNRE> Create(TDOZuDFeDono *AOwner = nullptr);

    // The cast is unchecked: it holds only while CreateGeralConf makes a TGeralConfGNRE. Arquivos
    // depends on CreateArquivosConf in the same way.
    TGeralConfGNRE &Geral() const { return static_cast<TGeralConfGNRE &>(TConfiguracoes::Geral()); }
    TArquivosConfGNRE &Arquivos() const { return static_cast<TArquivosConfGNRE &>(TConfiguracoes::Arquivos()); }

protected:
    std::unique_ptr<TGeralConf> CreateGeralConf() override { return std::make_unique<TGeralConfGNRE>(this); }
    std::unique_ptr<TArquivosConf> CreateArquivosConf() override { return std::make_unique<TArquivosConfGNRE>(this); }
    std::unique_ptr<TWebServicesConf> CreateWebServicesConf() override;
};
