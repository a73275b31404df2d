var KFO_PLACES = [
];
