#pragma once
#include <QString>
#include <QStringList>

#include "DateUtils.h"
#include "Variant.h"

// Checks and masks of Brazilian identifiers for screens and business rules: CNPJ
// (numeric and alphanumeric), CPF, CEI, PIS, IE, CEP, GTIN, telephones, IPs, times.
// Stateless; state registrations and PIS numbers go through TDOZuValidador.

// What the placeholders of a configured initial value stand for; the caller fills it
// from the default configuration section and the logged-in user.
struct TValorInicialContexto {
    qint64 EmpresaId = 0;    // [EMPRESA]
    qint64 UsuarioId = 0;    // [USUARIO]
    Variant Funcionario;     // [VENDEDOR], the user's employee link
    qint64 ClienteId = 0;    // [CLIENTE]
    TDateTime Hoje = 0;      // [DATA]
};

class TPZ_Validacao {
public:
    TPZ_Validacao() = delete;

    // The 26 states, DF and "EX" (abroad), in the order the state pick lists show them.
    static const QStringList &ListaUF();

    static bool CNPJ_CPF_Valido(const QString &pCNPJ_CPF);
    static bool CNPJValido(const QString &pCNPJ);
    static bool CPFValido(const QString &pCPF);
    static QString CNPJSetMask(const QString &pCNPJ);
    static QString CNPJSetMaskNoError(const QString &pCNPJ);
    static QString CPFSetMask(const QString &pCPF);
    static QString CNPJ_CPFSetMask(const QString &pCNPJ_CPF);
    static bool CEIValido(const QString &pCEI);
    static QString CEPSetMask(const QString &pCEP);
    static QString InscrMunSPSetMask(const QString &pInscr);
    static bool IPValido(const QString &pIP);
    static bool InscricaoValida(const QString &pInscricao, const QString &pUF);
    static bool UFValido(const QString &pUF);
    static QString IESetMask(const QString &pIE);
    static qint8 GetModulo11(const QString &pNumero);
    static QString Modulo11Dig2(const QString &pNumero);
    static bool HoraValida(const QString &pHora);
    static bool Ean(const QString &pCodigo);
    static bool Ean8(const QString &pCodigo);
    static bool Ean12(const QString &pCodigo);
    static bool Ean13(const QString &pCodigo);
    static bool Ean14(const QString &pCodigo);
    static bool Ean18(const QString &pCodigo);
    static bool PrefixoGtinValido(const QString &pCodigoBarra);
    // Only the GS1 check digit of an 8, 12, 13 or 14-digit code, whatever its prefix: an
    // in-store code (prefix 2) is a valid EAN-13 though never a registered GTIN.
    static bool DigitoGtinConfere(const QString &pCodigo);
    static QString CNAESetMask(const QString &pCNAE);
    static QString FoneSetMask(const QString &pFoneFax);
    static QString setFoneMask(const QString &pFone, bool pPreencheZero);
    static QString PISSetMask(const QString &pPIS);
    static bool PISValido(const QString &pPIS);
    // The database the user logged into is a homologation (test) database.
    static bool HomologacaoOnly();
    static QString ConverteValorInicial(const QString &pValue, const TValorInicialContexto &pContexto);
};
