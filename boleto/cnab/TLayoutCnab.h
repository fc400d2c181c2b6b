#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <span>
#include <vector>

#include "boleto/cnab/TCampoCnab.h"
#include "boleto/cnab/TTextoCnab.h"

// Records and layouts of the one CNAB engine. A record is a table of fields with its
// declared length, an emit condition and a sequence rule; a layout is the records of one
// file (CNAB 240 or 400) of one family. A family member is an overlay: a base layout plus
// rows replaced by (record, start) and records of its own; overlays resolve once, and
// every layout can describe itself so one test walks them all.

enum class TTipoRegistroCnab : quint8 {
    HeaderArquivo, HeaderLote,
    SegmentoP, SegmentoQ, SegmentoR, SegmentoS, SegmentoT, SegmentoU, SegmentoY,
    Detalhe1, Detalhe2, Detalhe3, Detalhe4, Detalhe5, Detalhe7,
    TrailerLote, TrailerArquivo,
};
QString NomeRegistroCnab(TTipoRegistroCnab ATipo);

// A CNAB 400 remittance may open with a short header of its own length: the 39 characters
// of the "DCB001" header some banks take before their 400-character details.
constexpr int kHeaderCurtoCnab400 = 39;
// Beside 400 and 444, the one longer CNAB 400 detail: C6's record 1 of 710 characters.
constexpr int kDetalheLongoCnab400 = 710;

// How a record's sequence number (the context's Sequencia) is set before it is written.
enum class TSequenciaCnab : quint8 {
    Nenhuma,
    LinhaMaisUm,   // the lines already in the file plus one (CNAB 400)
    Informada,     // the caller set it
    ContadorLote,  // the next detail segment of the lot (CNAB 240)
};

// What every writer's context carries: the file so far and the record's sequence number,
// and where a problem is (the title being written, or the file itself).
struct TContextoCnab {
    virtual ~TContextoCnab() = default;
    virtual QString Origem() const { return QStringLiteral("Arquivo"); }

    int Linhas = 0;          // lines already in the file
    int Sequencia = 0;       // of the record being written
    int SegmentosLote = 0;   // detail segments written in the lot
};

template <typename C>
struct TRegistroCnab {
    TTipoRegistroCnab Tipo{};
    int Tamanho = 0;
    std::span<const TCampoCnab<C>> Campos;
    bool (*Emitir)(const C &) = nullptr;  // null: always
    TSequenciaCnab Sequencia = TSequenciaCnab::Nenhuma;
    bool Maiusculas = false;              // the letters a to z of the whole line
};

// Overlay row: the base fields of Registro from the one starting at De are replaced by
// Campos, which must end where a base field ends.
template <typename C>
struct TTrocaCnab {
    TTipoRegistroCnab Registro{};
    int De = 0;
    std::span<const TCampoCnab<C>> Campos;
};

// What the layout test reads of any layout, whatever its context.
struct TDescricaoRegistroCnab {
    TTipoRegistroCnab Tipo{};
    int Tamanho = 0;
    QList<TDefinicaoCampoCnab> Campos;
};
struct TDescricaoLayoutCnab {
    QString Nome;
    int Tamanho = 0;  // 240 or 400 (a 400 layout may hold 444-character records and 710-character details)
    QList<TDescricaoRegistroCnab> Registros;
};

// Problems of one file, gathered so all are reported before a line is written.
class TProblemasCnab {
public:
    void Adicionar(const QString &AOrigem, TTipoRegistroCnab ARegistro, const TDefinicaoCampoCnab &ACampo,
                   const QString &AMotivo);
    bool Vazio() const { return FItens.isEmpty(); }
    const QStringList &Itens() const { return FItens; }
    // AIntroducao, then one problem a line.
    QString Texto(const QString &AIntroducao) const;

private:
    QStringList FItens;
};

namespace CnabDetalhe {
[[noreturn]] void RecusarRegistro(const QString &ALayout, TTipoRegistroCnab ATipo);
[[noreturn]] void RecusarTroca(const QString &ALayout, TTipoRegistroCnab ATipo, int ADe, const QString &AMotivo);
}  // namespace CnabDetalhe

template <typename C>
class TLayoutCnab {
public:
    struct TRegistro {
        TTipoRegistroCnab Tipo{};
        int Tamanho = 0;
        std::vector<TCampoCnab<C>> Campos;
        bool (*Emitir)(const C &) = nullptr;
        TSequenciaCnab Sequencia = TSequenciaCnab::Nenhuma;
        bool Maiusculas = false;
        // What the formatter needs of each of Campos, worked out once with the layout.
        std::vector<TDefinicaoCampoCnab> Definicoes;
        // The line with its constant fields written, and the fields each record writes with
        // where they start in it; an empty Modelo writes the record field by field.
        QString Modelo;
        std::vector<int> Variaveis;
        std::vector<int> Posicoes;
    };

    // A base layout, as its table.
    TLayoutCnab(const char *ANome, int ATamanho, std::span<const TRegistroCnab<C>> ARegistros)
        : FNome(QString::fromUtf8(ANome)), FTamanho(ATamanho)
    {
        for (const TRegistroCnab<C> &r : ARegistros)
            FRegistros.push_back(Copiar(r));
        Definir();
    }

    // An overlay: ABase with ATrocas applied and ARegistros replacing the base record of
    // their kind, or added after the base records.
    TLayoutCnab(const char *ANome, const TLayoutCnab &ABase, std::span<const TTrocaCnab<C>> ATrocas,
                std::span<const TRegistroCnab<C>> ARegistros = {})
        : FNome(QString::fromUtf8(ANome)), FTamanho(ABase.FTamanho), FRegistros(ABase.FRegistros)
    {
        for (const TRegistroCnab<C> &r : ARegistros) {
            TRegistro *lExistente = Achar(r.Tipo);
            if (lExistente)
                *lExistente = Copiar(r);
            else
                FRegistros.push_back(Copiar(r));
        }
        for (const TTrocaCnab<C> &t : ATrocas)
            Trocar(t);
        Definir();
    }

    const QString &Nome() const { return FNome; }
    int Tamanho() const { return FTamanho; }
    const std::vector<TRegistro> &Registros() const { return FRegistros; }
    bool TemRegistro(TTipoRegistroCnab ATipo) const { return Achar(ATipo) != nullptr; }
    // Raises EDOZuBoleto naming the layout when it has no such record.
    const TRegistro &Registro(TTipoRegistroCnab ATipo) const
    {
        if (const TRegistro *r = Achar(ATipo))
            return *r;
        CnabDetalhe::RecusarRegistro(FNome, ATipo);
    }

    TDescricaoLayoutCnab Descricao() const
    {
        TDescricaoLayoutCnab d{FNome, FTamanho, {}};
        for (const TRegistro &r : FRegistros) {
            TDescricaoRegistroCnab lRegistro{r.Tipo, r.Tamanho, {}};
            for (const TCampoCnab<C> &c : r.Campos)
                lRegistro.Campos.append(DefinicaoCampoCnab(c));
            d.Registros.append(lRegistro);
        }
        return d;
    }

private:
    static TRegistro Copiar(const TRegistroCnab<C> &r)
    {
        return {r.Tipo, r.Tamanho, std::vector<TCampoCnab<C>>(r.Campos.begin(), r.Campos.end()), r.Emitir,
                r.Sequencia, r.Maiusculas, {}};
    }
    void Definir()
    {
        for (TRegistro &r : FRegistros) {
            r.Definicoes.clear();
            for (const TCampoCnab<C> &c : r.Campos) {
                r.Definicoes.push_back(DefinicaoCampoCnab(c));
                r.Definicoes.back().Maiusculas = r.Maiusculas;
            }
            DefinirModelo(r);
        }
    }
    static void DefinirModelo(TRegistro &r)
    {
        r.Modelo.clear();
        r.Variaveis.clear();
        r.Posicoes.clear();
        qsizetype lLargura = 0;
        for (const TCampoCnab<C> &c : r.Campos) {
            if (c.Tamanho() <= 0)
                return;
            lLargura += c.Tamanho();
        }
        QString lModelo(lLargura, u' ');
        char16_t *p = reinterpret_cast<char16_t *>(lModelo.data());
        int lPosicao = 0;
        for (std::size_t i = 0; i < r.Campos.size(); ++i) {
            const TEspecieCampoCnab lEspecie = r.Campos[i].Tipo.Especie;
            const bool lConstante = lEspecie == TEspecieCampoCnab::Fixo || lEspecie == TEspecieCampoCnab::Brancos ||
                                    lEspecie == TEspecieCampoCnab::Zeros;
            if (!lConstante || !EscreverCampoCnab(r.Definicoes[i], nullptr, p + lPosicao))
                r.Variaveis.push_back(int(i));
            r.Posicoes.push_back(lPosicao);
            lPosicao += r.Campos[i].Tamanho();
        }
        r.Modelo = lModelo;
    }
    TRegistro *Achar(TTipoRegistroCnab ATipo)
    {
        for (TRegistro &r : FRegistros)
            if (r.Tipo == ATipo)
                return &r;
        return nullptr;
    }
    const TRegistro *Achar(TTipoRegistroCnab ATipo) const { return const_cast<TLayoutCnab *>(this)->Achar(ATipo); }

    void Trocar(const TTrocaCnab<C> &ATroca)
    {
        TRegistro *r = Achar(ATroca.Registro);
        if (!r || ATroca.Campos.empty())
            CnabDetalhe::RecusarTroca(FNome, ATroca.Registro, ATroca.De, QStringLiteral("registro sem esse campo"));
        auto &lCampos = r->Campos;
        auto lInicio = lCampos.begin();
        while (lInicio != lCampos.end() && lInicio->De != ATroca.De)
            ++lInicio;
        const int lFimTroca = ATroca.Campos.back().Ate;
        auto lFim = lInicio;
        while (lFim != lCampos.end() && lFim->Ate < lFimTroca)
            ++lFim;
        if (lInicio == lCampos.end() || lFim == lCampos.end() || lFim->Ate != lFimTroca ||
            ATroca.Campos.front().De != ATroca.De)
            CnabDetalhe::RecusarTroca(FNome, ATroca.Registro, ATroca.De,
                         QStringLiteral("os campos novos devem começar e terminar onde começa e termina um campo da base"));
        lFim = lCampos.erase(lInicio, lFim + 1);
        lCampos.insert(lFim, ATroca.Campos.begin(), ATroca.Campos.end());
    }

    QString FNome;
    int FTamanho = 0;
    std::vector<TRegistro> FRegistros;
};

namespace CnabDetalhe {

// The record from its model: the constants are in place, only the other fields are written.
// False, and nothing appended, when a field's text came out of another width than its own
// (then the record is written field by field).
template <typename C>
bool AcrescentarDoModelo(const typename TLayoutCnab<C>::TRegistro &ARegistro, C &AContexto, TProblemasCnab &AProblemas,
                         QString &ALinha)
{
    const qsizetype lInicio = ALinha.size();
    const qsizetype lLargura = ARegistro.Modelo.size();
    ALinha.resize(lInicio + lLargura);
    std::copy_n(reinterpret_cast<const char16_t *>(ARegistro.Modelo.constData()), lLargura,
                reinterpret_cast<char16_t *>(ALinha.data()) + lInicio);
    struct TProblema {
        std::size_t Campo;
        QString Motivo;
    };
    std::vector<TProblema> lProblemas;
    QString lProblema;
    for (const int i : ARegistro.Variaveis) {
        const TCampoCnab<C> &c = ARegistro.Campos[i];
        const TDefinicaoCampoCnab &lDefinicao = ARegistro.Definicoes[i];
        const int lTamanho = lDefinicao.Tamanho();
        char16_t *p = reinterpret_cast<char16_t *>(ALinha.data()) + lInicio + ARegistro.Posicoes[i];
        bool lMesmaLargura = true;
        const auto lEscrever = [&](const TValorCnab *AValor) {
            if (EscreverCampoCnab(lDefinicao, AValor, p))
                return true;
            QString lCampo;
            const bool lOk = FormatarCampoCnab(lDefinicao, AValor, lCampo, lProblema);
            if (lCampo.size() == lTamanho)
                std::copy_n(reinterpret_cast<const char16_t *>(lCampo.constData()), lTamanho, p);
            else
                lMesmaLargura = false;
            return lOk;
        };
        bool lOk = true;
        const TEspecieCampoCnab lEspecie = c.Tipo.Especie;
        if (lEspecie == TEspecieCampoCnab::Fixo || lEspecie == TEspecieCampoCnab::Brancos ||
            lEspecie == TEspecieCampoCnab::Zeros) {
            lOk = lEscrever(nullptr);
        } else if (c.Condicao && !c.Condicao(AContexto)) {
            lOk = lEscrever(nullptr);
        } else if (c.Fonte.Ler) {
            const TValorCnab lValor = c.Fonte.Ler(AContexto);
            lOk = lEscrever(&lValor);
        } else {
            const TValorCnab lValor = c.Fonte.Nome ? TValorCnab(QString::fromLatin1(c.Fonte.Nome)) : TValorCnab();
            lOk = lEscrever(&lValor);
        }
        if (!lMesmaLargura) {
            ALinha.resize(lInicio);
            return false;
        }
        if (!lOk)
            lProblemas.push_back({std::size_t(i), lProblema});
    }
    for (const TProblema &lItem : lProblemas)
        AProblemas.Adicionar(AContexto.Origem(), ARegistro.Tipo, ARegistro.Definicoes[lItem.Campo], lItem.Motivo);
    return true;
}

}  // namespace CnabDetalhe

// The record appended to ALinha, exactly its declared length. The sequence rule sets the
// context's Sequencia first; each field's problem goes to AProblemas (the field is then
// written as "?").
template <typename C>
void AcrescentarRegistroCnab(const typename TLayoutCnab<C>::TRegistro &ARegistro, C &AContexto,
                             TProblemasCnab &AProblemas, QString &ALinha)
{
    switch (ARegistro.Sequencia) {
    case TSequenciaCnab::LinhaMaisUm:
        AContexto.Sequencia = AContexto.Linhas + 1;
        break;
    case TSequenciaCnab::ContadorLote:
        AContexto.Sequencia = ++AContexto.SegmentosLote;
        break;
    default:
        break;
    }
    const bool lDefinidos = ARegistro.Definicoes.size() == ARegistro.Campos.size();
    if (lDefinidos && !ARegistro.Modelo.isEmpty() && CnabDetalhe::AcrescentarDoModelo<C>(ARegistro, AContexto, AProblemas, ALinha))
        return;
    // The line takes the record's width at once and each field is written in place; a field
    // the fast forms leave is formatted apart and copied. A field of another width than its
    // own (none in the layouts) turns the rest of the record to plain appending.
    qsizetype lLargura = 0;
    bool lAnexando = false;
    for (const TCampoCnab<C> &c : ARegistro.Campos) {
        lLargura += c.Tamanho();
        lAnexando = lAnexando || c.Tamanho() <= 0;
    }
    qsizetype lPosicao = ALinha.size();
    if (lAnexando)
        ALinha.reserve(ALinha.size() + ARegistro.Tamanho);
    else
        ALinha.resize(lPosicao + lLargura);
    QString lProblema;
    for (std::size_t i = 0; i < ARegistro.Campos.size(); ++i) {
        const TCampoCnab<C> &c = ARegistro.Campos[i];
        TDefinicaoCampoCnab lPropria;
        if (!lDefinidos) {
            lPropria = DefinicaoCampoCnab(c);
            lPropria.Maiusculas = ARegistro.Maiusculas;
        }
        const TDefinicaoCampoCnab &lDefinicao = lDefinidos ? ARegistro.Definicoes[i] : lPropria;
        const auto lEscrever = [&](const TValorCnab *AValor) {
            if (lAnexando)
                return FormatarCampoCnab(lDefinicao, AValor, ALinha, lProblema);
            const qsizetype lTamanho = lDefinicao.Tamanho();
            char16_t *p = reinterpret_cast<char16_t *>(ALinha.data()) + lPosicao;
            if (EscreverCampoCnab(lDefinicao, AValor, p)) {
                lPosicao += lTamanho;
                return true;
            }
            QString lCampo;
            const bool lOk = FormatarCampoCnab(lDefinicao, AValor, lCampo, lProblema);
            if (lCampo.size() == lTamanho) {
                std::copy_n(reinterpret_cast<const char16_t *>(lCampo.constData()), lTamanho, p);
                lPosicao += lTamanho;
            } else {
                ALinha.resize(lPosicao);
                ALinha += lCampo;
                lAnexando = true;
            }
            return lOk;
        };
        bool lOk = true;
        const TEspecieCampoCnab lEspecie = c.Tipo.Especie;
        if (lEspecie == TEspecieCampoCnab::Fixo || lEspecie == TEspecieCampoCnab::Brancos ||
            lEspecie == TEspecieCampoCnab::Zeros) {
            // Constants take no value: the field's own text or fill.
            lOk = lEscrever(nullptr);
        } else if (c.Condicao && !c.Condicao(AContexto)) {
            lOk = lEscrever(nullptr);
        } else if (c.Fonte.Ler) {
            const TValorCnab lValor = c.Fonte.Ler(AContexto);
            lOk = lEscrever(&lValor);
        } else {
            const TValorCnab lValor = c.Fonte.Nome ? TValorCnab(QString::fromLatin1(c.Fonte.Nome)) : TValorCnab();
            lOk = lEscrever(&lValor);
        }
        if (!lOk)
            AProblemas.Adicionar(AContexto.Origem(), ARegistro.Tipo, lDefinicao, lProblema);
    }
}

// The record as one line of its own.
template <typename C>
QString MontarRegistroCnab(const typename TLayoutCnab<C>::TRegistro &ARegistro, C &AContexto,
                           TProblemasCnab &AProblemas)
{
    QString lLinha;
    AcrescentarRegistroCnab<C>(ARegistro, AContexto, AProblemas, lLinha);
    return lLinha;
}
