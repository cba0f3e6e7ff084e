// The circular cut-out: the image cut to the circle inside its square, with a soft rim.
#ifdef GL_ES
precision mediump float;
#endif

uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 c = texture2D(u_texture, v_texCoord) * v_color;
    float r = length(v_texCoord - vec2(0.5));
    gl_FragColor = vec4(c.rgb, c.a * (1.0 - smoothstep(0.49, 0.5, r)));
}
